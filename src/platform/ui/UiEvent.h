#pragma once
// What a control does when used: a list of bound operations, each named "Component.operation"
// with an optional argument, so that scripts can press a control by what it does
// ("press LevelSelectionMenuManager.onLevelClick 7") however the layout moves.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

struct BoundOperation {
    std::string operation;
    std::string argument;
};

template <typename... Args> class UiEvent {
public:
    struct Binding {
        std::string operation; // "Component.operation"
        std::string argument;  // as a script writes it; empty when the operation takes the control's value
        std::function<void(Args...)> call;
    };

    void bind(std::string operation, std::function<void(Args...)> call, std::string argument = {}) {
        bindings_.push_back({std::move(operation), std::move(argument), std::move(call)});
    }
    void clear() { bindings_.clear(); }
    // Calls every binding in order; a binding may rebind the control while this runs.
    void invoke(Args... args) const {
        const auto calls = bindings_;
        for (const Binding& b : calls)
            if (b.call) b.call(args...);
    }
    const std::vector<Binding>& bindings() const { return bindings_; }
    std::vector<BoundOperation> operations() const {
        std::vector<BoundOperation> out;
        for (const Binding& b : bindings_) out.push_back({b.operation, b.argument});
        return out;
    }

private:
    std::vector<Binding> bindings_;
};

} // namespace vd
