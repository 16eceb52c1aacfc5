#pragma once

#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace BatchedUpdateConstant {
inline constexpr int EXECUTION_ORDER_FOR_BATCHUPDATE = -100000;
}

/// Whatever implements this must also be an `engine::Referable`, so that it is forgotten when it goes.
class IBatchedUpdateHandler {
public:
    virtual ~IBatchedUpdateHandler() = default;

    virtual void OnBatchedUpdate() = 0;
};

/// Calls handlers every so many frames, early in the frame, and spreads those of one interval over its
/// frames. Any scene unload drops every handler. One that throws ends that frame's pass.
class BatchedUpdate final : public engine::Component {
public:
    using Handler = engine::Ref<IBatchedUpdateHandler>;

    /// Where a handler is kept.
    struct UpdateInfo {
        int instanceIndex;
        int bucketIndex;
    };

    /// The handlers of one interval.
    class BatchUpdateInstance {
    public:
        /// The handlers that run in the same frame.
        struct BatchUpdateBucket {
            std::vector<Handler> HashSetForIBatchHandler;  ///< In order of arrival, so that runs repeat.
            int _remainingIntervalToUpdate;                ///< Frames.

            int NumberOfBatchedUpdateHandlerInBucket() const { return int(HashSetForIBatchHandler.size()); }
        };

        explicit BatchUpdateInstance(int interval) : _interval(interval) {}

        int Interval() const { return _interval; }
        int NumberOfActiveBucket() const { return int(buckets.size()); }
        const std::deque<BatchUpdateBucket>& BatchUpdateBuckets() const { return buckets; }

    private:
        friend class BatchedUpdate;

        /// Returns the index of the bucket whose turn it was.
        int AddToBucket(Handler handler);

        int _interval;
        int _currentBucketIndex = 0;
        std::deque<BatchUpdateBucket> buckets;
    };

    static inline engine::Ref<BatchedUpdate> Instance;

    /// The start hook.
    static void CreateSingletonReference();

    /// A handler that is registered already keeps its interval, unless its removal was pending. One added
    /// during a pass first runs in a later one.
    void RegisterToBatchedUpdate(Handler batchUpdateHandler, int batchInterval);
    /// Takes effect at the start of the next pass.
    void UnregisterFromBatchedUpdate(Handler batchUpdateHandler);

    int NumberOfInstances() const { return int(groups.size()); }
    const std::deque<BatchUpdateInstance>& BatchUpdateInstances() const { return groups; }
    const std::unordered_map<Handler, UpdateInfo>& BatchUpdateHandlerTracker() const { return tracker; }

protected:
    int ExecutionOrder() const override { return BatchedUpdateConstant::EXECUTION_ORDER_FOR_BATCHUPDATE; }
    void OnCreate() override;

private:
    using Bucket = BatchUpdateInstance::BatchUpdateBucket;

    void OnFrame() override;
    void RequestToUpdateBatchInstance(BatchUpdateInstance& group);
    void RequestToUpdateBatchBucket(Bucket& bucket, int interval);

    int GroupIndexFor(int interval);
    void Forget(Handler handler);
    void ForgetAll();
    void StrightRemove();
    void BucketClearerController();
    void InstancesClearerController();
    void ShiftBucketIndexForRemoving(int instanceIndex, int bucketIndex);
    void ShiftInstanceIndexForRemoving(int instanceIndex);

    // Groups and buckets are in deques because a running handler may append to either.
    std::deque<BatchUpdateInstance> groups;
    std::unordered_map<Handler, UpdateInfo> tracker;
    std::vector<Handler> _queueToRemove;
    std::vector<Handler> addedInThisPass;
};

/// An action that `BatchedUpdate` calls, on the main thread. Destroying this stops it.
class BatchedUpdateThread final : public engine::Referable, public IBatchedUpdateHandler {
public:
    std::function<void()> Update;

    explicit BatchedUpdateThread(std::function<void()> Update) : Update(std::move(Update)) {}

    /// The interval is in frames.
    void StartUpdate(int batchInterval = 1);
    void StopUpdate();
    /// Stays true when a scene unload has dropped the action.
    bool IsUpdateThreadRunning() const { return running; }

    void OnBatchedUpdate() override;

private:
    bool running = false;
};
