#include "platform/sequence.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "platform/log.h"

namespace Platform {

namespace {
// Frame times are sums of float or double steps, so six steps of 1/60 s can land a hair
// short of a 0.1 s wait. A microsecond of slack keeps such a wait from slipping a frame.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

void Sequence::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(std::string("A timed sequence failed: ") + error.what());
    } catch (...) {
        Log::Exception("A timed sequence failed with an unknown error");
    }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

Scheduler::~Scheduler() { StopAll(); }

Sequence::Handle Scheduler::Leaf(Sequence::Handle root) {
    Sequence::Handle leaf = root;
    while (leaf.promise().child && !leaf.promise().child.done()) leaf = leaf.promise().child;
    return leaf;
}

void Scheduler::Arm(Task& task) {
    if (task.root.done()) return;
    auto& promise = Leaf(task.root).promise();
    if (promise.armed) return;
    promise.armed = true;
    promise.resumeAt = now_ + promise.waitSeconds;
    // A wait that begins during the end of a frame belongs to the next frame.
    promise.waitFrame = frame_ + (inEndOfFrame_ && promise.wait == Sequence::WaitKind::EndOfFrame ? 1 : 0);
}

Scheduler::SequenceId Scheduler::Start(Sequence sequence, std::weak_ptr<const void> owner) {
    if (!sequence.Valid()) return 0;
    // An empty weak pointer means "no owner"; only a given owner can expire.
    const std::weak_ptr<const void> none;
    bool hasOwner = owner.owner_before(none) || none.owner_before(owner);
    SequenceId id = nextId_++;
    tasks_.push_back(Task{id, sequence.Release(), std::move(owner), hasOwner});
    Resume(tasks_.back().root, tasks_.back().owner);
    auto it = std::find_if(tasks_.begin(), tasks_.end(), [id](const Task& t) { return t.id == id; });
    if (it == tasks_.end()) return 0;
    if (it->root.done() || it->stopRequested) {
        it->stopRequested = true;
        RemoveFinished();
        return 0;
    }
    Arm(*it);
    return id;
}

void Scheduler::Stop(SequenceId id) {
    for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
        if (it->id != id) continue;
        if (resuming_ > 0) {
            it->stopRequested = true;
        } else {
            it->root.destroy();
            tasks_.erase(it);
        }
        return;
    }
}

void Scheduler::StopAll() {
    if (resuming_ > 0) {
        for (auto& task : tasks_) task.stopRequested = true;
        return;
    }
    std::vector<Task> stopping;
    stopping.swap(tasks_);
    for (auto& task : stopping) task.root.destroy();
}

void Scheduler::Reset() {
    StopAll();
    now_ = 0;
    frame_ = 0;
}

bool Scheduler::IsRunning(SequenceId id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [id](const Task& t) { return t.id == id && !t.stopRequested && !t.root.done(); });
}

std::size_t Scheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        tasks_.begin(), tasks_.end(), [](const Task& t) { return !t.stopRequested && !t.root.done(); }));
}

void Scheduler::ResumeWhere(bool endOfFramePhase) {
    // Sequences started while this pass runs wait for the next pass: only those present
    // now are visited, in start order.
    // The list of ids is kept from pass to pass (a nested pass makes its own).
    std::vector<SequenceId> order = std::move(passOrder_);
    order.clear();
    for (const auto& task : tasks_) order.push_back(task.id);

    for (SequenceId id : order) {
        auto it = std::find_if(tasks_.begin(), tasks_.end(), [id](const Task& t) { return t.id == id; });
        if (it == tasks_.end() || it->stopRequested || it->root.done()) continue;
        if (it->hasOwner && it->owner.expired()) {
            it->stopRequested = true;
            continue;
        }
        Sequence::Handle leaf = Leaf(it->root);
        const auto& promise = leaf.promise();
        bool due = false;
        switch (promise.wait) {
            case Sequence::WaitKind::NextFrame:
                due = !endOfFramePhase && promise.waitFrame < frame_;
                break;
            case Sequence::WaitKind::Seconds:
                due = !endOfFramePhase && promise.waitFrame < frame_ && now_ + kWaitTolerance >= promise.resumeAt;
                break;
            case Sequence::WaitKind::EndOfFrame:
                due = endOfFramePhase && promise.waitFrame <= frame_;
                break;
            case Sequence::WaitKind::None:
                due = !endOfFramePhase;
                break;
        }
        if (!due) continue;
        Resume(leaf, it->owner);
        // The vector may have grown while the sequence ran; find the task again.
        it = std::find_if(tasks_.begin(), tasks_.end(), [id](const Task& t) { return t.id == id; });
        if (it != tasks_.end()) Arm(*it);
    }
    passOrder_ = std::move(order);
    RemoveFinished();
}

void Scheduler::Resume(std::coroutine_handle<> handle, const std::weak_ptr<const void>& owner) {
    ++resuming_;
    if (observer_) {
        // The task may move while the sequence runs (others start): keep its owner.
        const std::weak_ptr<const void> kept = owner;
        observer_->BeforeResume(kept);
        handle.resume();
        observer_->AfterResume(kept);
    } else {
        handle.resume();
    }
    --resuming_;
}

void Scheduler::RemoveFinished() {
    if (resuming_ > 0) return;
    auto isFinished = [](const Task& t) { return t.stopRequested || t.root.done(); };
    auto first = std::find_if(tasks_.begin(), tasks_.end(), isFinished);
    if (first == tasks_.end()) return;
    // The running ones keep their order; the finished ones are destroyed, in theirs,
    // once they are out of the list. The list of finished ones is kept from one removal
    // to the next (a removal started while they are destroyed makes its own).
    std::vector<Task> finished = std::move(finishedTasks_);
    finished.clear();
    auto keep = first;
    for (auto it = first; it != tasks_.end(); ++it) {
        if (isFinished(*it)) {
            finished.push_back(std::move(*it));
        } else {
            *keep = std::move(*it);
            ++keep;
        }
    }
    tasks_.erase(keep, tasks_.end());
    for (auto& task : finished) task.root.destroy();
    finished.clear();
    finishedTasks_ = std::move(finished);
}

void Scheduler::Update(double now) {
    now_ = std::max(now_, now);
    ++frame_;
    inEndOfFrame_ = false;
    ResumeWhere(false);
}

void Scheduler::EndOfFrame() {
    inEndOfFrame_ = true;
    ResumeWhere(true);
    inEndOfFrame_ = false;
}

void Scheduler::Tick(double deltaSeconds) {
    Update(now_ + deltaSeconds);
    EndOfFrame();
}

}  // namespace Platform
