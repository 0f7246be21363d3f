#pragma once
// The results screen's rating popup: first "do you enjoy the game?", then the invitation to rate
// it in the store, with later and never. It covers the lower part of the results panel it is built
// in, the buttons there too, so the keys stay on it.
namespace vd {

class GameObject;
class Transform;

GameObject& buildRatingPopup(Transform& panel);

} // namespace vd
