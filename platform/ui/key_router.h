#pragma once
// Key presses of the game (Ctrl+Z, H, N, Esc): bound to actions by key and modifier keys.
// A press goes to the newest binding of that exact key and modifier combination only, so a
// screen that binds Esc over the table's own Esc takes it until it unbinds.
// A binding made with BindFirst is asked before every ordinary binding of its key and may pass the
// press on (returning false): the keyboard's table focus takes Enter or Esc only while it has a use
// for them, whoever bound the key before or after it.
#include <functional>
#include <vector>

class World;

class KeyRouter {
public:
    KeyRouter() = default;
    // Makes sure the world's event system runs, as it delivers the key presses.
    explicit KeyRouter(World& world);

    int Bind(int key, int mods, std::function<void()> action);
    // Asked first (the newest of these first); `action` returns whether it took the press.
    int BindFirst(int key, int mods, std::function<bool()> action);
    void Unbind(int id);
    // Runs the newest binding for the key; returns whether one ran.
    bool Dispatch(int key, int mods);
    bool IsBound(int key, int mods) const;

private:
    struct Binding {
        int id, key, mods;
        std::function<void()> action;
    };
    struct FirstBinding {
        int id, key, mods;
        std::function<bool()> action;
    };
    std::vector<Binding> bindings_;
    std::vector<FirstBinding> first_;
    int nextId_ = 1;
};
