/*
 * Keeps two lists: all elements ever made, and the queue of those that are free. Spawning takes
 * from the front of the queue or makes a new element, and despawning puts it at the back.
 * Preloading fills both lists through the virtual `Instantiate`, so a derived pool can prepare
 * each element. `Initialize` must run before anything else.
 */
#pragma once

#include <deque>

#include "core/pools/ObjectPoolConfigBase.h"

namespace core {

template <class T>
struct ObjectPoolConfig;

/// Reusable components, handed out oldest first. It makes more when it runs dry, and never shrinks.
template <class T>
class ObjectPoolBase : public IObjectPool {
public:
    using Callback = std::function<void(Ref<T>)>;

    Event<const std::vector<Ref<T>>&> OnPreloadDone;
    Event<Ref<T>> OnInstantiate;
    /// Never raised: `Spawn` takes a callback instead.
    Event<Ref<T>> OnSpawn;
    Event<Ref<T>> OnDespawn;

    const std::string& Id() const override { return _id; }

    /// Starts the preload, which may take several frames.
    virtual void Initialize(SceneObject& /*poolParent*/, const ObjectPoolConfig<T>& config) {
        // Only the address is kept, and `Instantiate` reads it on every later growth, so the
        // configuration must outlive the pool. It is set before the preload, which needs it at
        // once.
        _config = &config;
        _id = config.id;
        _objectsInPool.clear();
        _instantiatedObjects.clear();
        Preload();
    }

    /// `onSpawn` runs before the element is shown.
    virtual Ref<T> Spawn(const Callback& onSpawn = {}) {
        // An element made on demand stays out of the queue, since it is handed out right away.
        const Ref<T> element = _objectsInPool.empty() ? Instantiate(false) : TakeOldest();
        if (onSpawn) onSpawn(element);
        return element;
    }

    /// Once for each `Spawn`.
    virtual void Despawn(Ref<T> element) {
        // There is no check for an element that is already free: queued twice, it would be handed
        // to two users.
        _objectsInPool.push_back(element);
        OnDespawn.Raise(element);
    }

    /// After `delay` seconds of real time.
    virtual void Despawn(Ref<T> element, float delay) { DespawnLater(element, delay); }

    void DespawnAll() {
        ProcessAllItems([this](Ref<T> element) {
            // Skips the free elements, which keeps to one despawn for each spawn.
            if (std::ranges::count(_objectsInPool, element) == 0) Despawn(element);
        });
    }

    void ProcessAllItems(const Callback& process) const {
        // Works on a copy, because `process` may spawn, and growing the list would invalidate the
        // loop's iterators.
        const std::vector<Ref<T>> snapshot = _instantiatedObjects;
        for (const Ref<T>& element : snapshot) process(element);
    }

    // 10 made and 4 free give 6 in use.
    int GetSpawnedAmount() const { return Count(_instantiatedObjects) - Count(_objectsInPool); }
    const std::vector<Ref<T>>& InstantiatedObjects() const { return _instantiatedObjects; }

protected:
    virtual Ref<T> Instantiate(bool enqueue) {
        const Ref<T> element = _config->objectToLoad.Instantiate();
        _instantiatedObjects.push_back(element);
        if (enqueue) _objectsInPool.push_back(element);
        OnInstantiate.Raise(element);
        return element;
    }

private:
    static Routine::Wait WholeMilliseconds(float seconds) {
        return RealTime(std::chrono::milliseconds(RoundToInt(seconds * 1000)));
    }

    Routine Preload() {
        // A preload of 20 with a capacity of 15 makes 15.
        const int amount = std::min(_config->preloadAmount, _config->capacity);
        const int perFrame = std::max(_config->instantiatePerFrameWhenAsync, 1);
        for (int i = 0; i < amount; ++i) {
            Instantiate(true);
            // With 10 per frame and 25 to make, it pauses after i = 10 and i = 20, so the batches
            // are 11, 10 and 4. Each pause lasts as long as the latest frame did.
            if (_config->preloadAsync && i > 0 && i % perFrame == 0) co_await WholeMilliseconds(Time::Delta());
        }
        OnPreloadDone.Raise(_instantiatedObjects);
    }

    Routine DespawnLater(Ref<T> element, float delay) {
        co_await WholeMilliseconds(delay);
        // A virtual call, so a derived pool's own despawning runs here too.
        Despawn(element);
    }

    Ref<T> TakeOldest() {
        const Ref<T> element = _objectsInPool.front();
        _objectsInPool.pop_front();
        return element;
    }

    std::string _id;
    std::deque<Ref<T>> _objectsInPool;
    std::vector<Ref<T>> _instantiatedObjects;
    const ObjectPoolConfig<T>* _config = nullptr;
};

}  // namespace core
