/*
 * Calls registered handlers once every so many frames. Handlers with the same interval share a
 * group, which deals them into at most that many buckets, each with its own countdown. The tracker
 * records the group and bucket index of each handler, so whatever erases a group or bucket must
 * shift the indexes behind it. Removals are queued and carried out at the start of the next frame,
 * before the handlers run.
 */
#include "foundation/scheduling/batched_update.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

int BatchedUpdate::BatchUpdateInstance::AddToBucket(Handler handler) {
    // Deals handlers out in turn. With interval 3 the first three open buckets 0, 1 and 2, and the
    // fourth joins bucket 0. The minimum covers the case where buckets were erased and the next
    // index now lies past the end.
    const int index = std::min(_currentBucketIndex, NumberOfActiveBucket());
    if (index == NumberOfActiveBucket()) buckets.push_back({._remainingIntervalToUpdate = index});
    buckets[index].HashSetForIBatchHandler.push_back(handler);
    _currentBucketIndex = (index + 1) % _interval;
    return index;
}

void BatchedUpdate::CreateSingletonReference() {
    if (Instance) return;
    engine::SceneObject& object = engine::CreateObject("BatchUpdate");
    engine::KeepAcrossScenes(object);
    Instance = object.Add<BatchedUpdate>();
}

void BatchedUpdate::RegisterToBatchedUpdate(Handler batchUpdateHandler, int batchInterval) {
    const int interval = std::max(batchInterval, 1);
    if (const auto known = tracker.find(batchUpdateHandler); known != tracker.end()) {
        // Registering again cancels a queued removal. With the same interval the handler keeps its
        // bucket; with another it moves to a new group at once. A handler that wasn't leaving
        // keeps its old interval, whatever is asked for.
        const bool wasLeaving = std::erase(_queueToRemove, batchUpdateHandler) > 0;
        if (!wasLeaving || groups[known->second.instanceIndex].Interval() == interval) return;
        Forget(batchUpdateHandler);
    }
    const int instanceIndex = GroupIndexFor(interval);
    tracker[batchUpdateHandler] = {instanceIndex, groups[instanceIndex].AddToBucket(batchUpdateHandler)};
    addedInThisPass.push_back(batchUpdateHandler);
}

void BatchedUpdate::UnregisterFromBatchedUpdate(Handler batchUpdateHandler) {
    if (tracker.contains(batchUpdateHandler)) _queueToRemove.push_back(batchUpdateHandler);
}

void BatchedUpdate::OnCreate() {
    // Unloading a scene drops every registration, so a handler that outlives it has to register
    // again.
    engine::scenes::OnUnloaded().Add(this, [this](const engine::Scene&) { ForgetAll(); });
}

void BatchedUpdate::OnFrame() {
    StrightRemove();
    // From here on the list collects handlers that register during this pass, which are then held
    // back until a later one.
    addedInThisPass.clear();
    // The count is taken once, so groups created by handlers in this pass wait for the next frame.
    for (int i = 0, count = NumberOfInstances(); i < count; ++i) RequestToUpdateBatchInstance(groups[i]);
}

void BatchedUpdate::RequestToUpdateBatchInstance(BatchUpdateInstance& group) {
    for (int i = 0, count = group.NumberOfActiveBucket(); i < count; ++i) {
        RequestToUpdateBatchBucket(group.buckets[i], group.Interval());
    }
}

void BatchedUpdate::RequestToUpdateBatchBucket(Bucket& bucket, int interval) {
    if (--bucket._remainingIntervalToUpdate > 0) return;
    // A copy, because a handler may register others into this very bucket while the loop runs.
    const std::vector<Handler> handlers = bucket.HashSetForIBatchHandler;
    for (const Handler& handler : handlers) {
        if (!handler) {
            UnregisterFromBatchedUpdate(handler);
        } else if (std::ranges::count(addedInThisPass, handler) == 0) {
            handler->OnBatchedUpdate();
        }
    }
    bucket._remainingIntervalToUpdate = interval;
}

int BatchedUpdate::GroupIndexFor(int interval) {
    const auto index = std::ranges::find(groups, interval, &BatchUpdateInstance::Interval) - groups.begin();
    // A missing interval gives an index equal to the count, which is just where the new group
    // lands.
    if (index == NumberOfInstances()) groups.emplace_back(interval);
    return int(index);
}

void BatchedUpdate::Forget(Handler handler) {
    const auto entry = tracker.extract(handler);
    // A handler that was queued twice is already gone the second time.
    if (!entry) return;
    const auto [instanceIndex, bucketIndex] = entry.mapped();
    std::erase(groups[instanceIndex].buckets[bucketIndex].HashSetForIBatchHandler, handler);
}

void BatchedUpdate::ForgetAll() {
    tracker.clear();
    _queueToRemove.clear();
    // Buckets and groups are emptied but kept, so indexes and references to them stay valid. A
    // later sweep removes those still empty.
    for (BatchUpdateInstance& group : groups) {
        for (Bucket& bucket : group.buckets) bucket.HashSetForIBatchHandler.clear();
    }
}

void BatchedUpdate::StrightRemove() {
    if (_queueToRemove.empty()) return;
    // All handlers leave first, while their recorded indexes still hold. Buckets go before groups,
    // since a group counts as empty only once it has no buckets.
    for (const Handler& handler : std::exchange(_queueToRemove, {})) Forget(handler);
    BucketClearerController();
    InstancesClearerController();
}

void BatchedUpdate::BucketClearerController() {
    for (int instanceIndex = 0; instanceIndex < NumberOfInstances(); ++instanceIndex) {
        std::deque<Bucket>& buckets = groups[instanceIndex].buckets;
        // Going backwards, an erase moves only buckets that have been visited already.
        for (int i = int(buckets.size()) - 1; i >= 0; --i) {
            if (buckets[i].NumberOfBatchedUpdateHandlerInBucket() > 0) continue;
            buckets.erase(buckets.begin() + i);
            ShiftBucketIndexForRemoving(instanceIndex, i);
        }
    }
}

void BatchedUpdate::InstancesClearerController() {
    for (int i = NumberOfInstances() - 1; i >= 0; --i) {
        if (groups[i].NumberOfActiveBucket() > 0) continue;
        groups.erase(groups.begin() + i);
        ShiftInstanceIndexForRemoving(i);
    }
}

void BatchedUpdate::ShiftBucketIndexForRemoving(int instanceIndex, int bucketIndex) {
    for (auto& [handler, info] : tracker) {
        // Once bucket 1 is erased, a handler recorded in bucket 2 of the same group is found in
        // bucket 1. Other groups number their buckets separately.
        if (info.instanceIndex == instanceIndex && info.bucketIndex > bucketIndex) --info.bucketIndex;
    }
}

void BatchedUpdate::ShiftInstanceIndexForRemoving(int instanceIndex) {
    for (auto& [handler, info] : tracker) {
        // Handlers of later groups move down by one; their bucket indexes don't change.
        if (info.instanceIndex > instanceIndex) --info.instanceIndex;
    }
}

// Relies on the instance that CreateSingletonReference makes, so that has to run first.
void BatchedUpdateThread::StartUpdate(int batchInterval) {
    BatchedUpdate::Instance->RegisterToBatchedUpdate(this, batchInterval);
    running = true;
}

void BatchedUpdateThread::StopUpdate() {
    running = false;
    // When the game quits, the scheduler may go before the owner of this does.
    if (BatchedUpdate::Instance) BatchedUpdate::Instance->UnregisterFromBatchedUpdate(this);
}

void BatchedUpdateThread::OnBatchedUpdate() {
    if (Update) Update();
}
