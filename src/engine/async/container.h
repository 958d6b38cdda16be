#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace ww {

/// The hooks that a container calls on what is bound to it. A component may inherit this too.
class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    /// In binding order, once everything is bound and the scene's objects are awake.
    virtual void Initialize() {}
    /// Every frame.
    virtual void Tick() {}
    /// In reverse binding order, before anything that the container owns is destroyed.
    virtual void Dispose() {}
};

/// Base of the plain classes that a container owns.
class Service : public Tracked, public Lifecycle {};

/// Finds the program's shared objects by type and optional id. The project's container lasts for the run; each scene
/// has one of its own, which falls back on the project's.
class Container {
public:
    explicit Container(const Container* parent = nullptr) : _parent(parent) {}
    Container(const Container&) = delete;
    ~Container() { Clear(); }

    /// The innermost container of the running world.
    static Container& Current();

    /// Makes, owns and binds a `T`.
    template <class T, class... Args>
    T& Make(Args&&... arguments) {
        return Bind<T>(std::make_shared<T>(std::forward<Args>(arguments)...));
    }

    /// Shares ownership. Binding a type and id twice in one container is an error.
    template <class T>
    T& Bind(std::shared_ptr<T> instance, std::string_view id = {}) {
        _owned.push_back(instance);
        return BindInstance<T>(*instance, id);
    }

    /// Binds what lives elsewhere, such as a component, or one more face of what is already bound.
    template <class T>
    T& BindInstance(T& instance, std::string_view id = {}) {
        Binding binding{&instance};
        if constexpr (std::is_polymorphic_v<T>) {
            if (const auto* tracked = dynamic_cast<const Tracked*>(&instance)) binding.life = tracked->Life();
            binding.hooks = dynamic_cast<Lifecycle*>(&instance);
        }
        Add(KeyOf<T>(), id, TypeName<T>(), std::move(binding));
        return instance;
    }

    /// Returns the instance that is bound afterwards.
    template <class T>
    T& BindIfAbsent(std::shared_ptr<T> instance, std::string_view id = {}) {
        T* bound = Find<T>(id);
        return bound ? *bound : Bind(std::move(instance), id);
    }

    template <class T>
    T* Find(std::string_view id = {}) const {
        return static_cast<T*>(Lookup(KeyOf<T>(), id));
    }

    template <class T>
    T& Resolve(std::string_view id = {}) const {
        if (T* instance = Find<T>(id)) return *instance;
        FailUnbound(TypeName<T>(), id);
    }

    /// Initialises what has been bound since the last call.
    void Start();
    void Tick();
    /// Disposes of everything and forgets it.
    void Clear();

private:
    struct Binding {
        void* instance = nullptr;
        /// Empty for an instance that is not `Tracked`.
        Lifetime life;
        Lifecycle* hooks = nullptr;
        std::string_view type;

        bool Usable() const { return life.Alive() || life == Lifetime(); }
    };

    void Add(TypeKey key, std::string_view id, std::string_view type, Binding binding);
    void* Lookup(TypeKey key, std::string_view id) const;
    void Call(size_t index, void (Lifecycle::*hook)());
    [[noreturn]] static void FailUnbound(std::string_view type, std::string_view id);

    const Container* _parent;
    std::map<std::pair<TypeKey, std::string>, Binding> _bindings;
    std::vector<Binding> _hooked;
    size_t _started = 0;
    std::vector<std::shared_ptr<void>> _owned;
};

/// A field that reaches something bound in the containers: `Inject<PlayerModel> _player;`. It looks at each use, so
/// services may depend on one another in circles, and `T` need only be declared.
template <class T>
class Inject {
public:
    explicit Inject(const char* id) : _id(id) {}
    Inject() = default;

    T& operator*() const { return Container::Current().Resolve<T>(_id); }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Container::Current().Find<T>(_id) != nullptr; }

private:
    const char* _id = "";
};

}  // namespace ww
