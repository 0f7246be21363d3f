// Placeholder translation unit for a module whose folders hold no sources yet.
