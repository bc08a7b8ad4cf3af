#pragma once
// Timed sequences: C++20 coroutines that wait for seconds, for the next frame or for
// the end of the frame, resumed by a Scheduler that a frame loop drives.
//
//   Sequence Deal(Table& table) {
//       table.TurnUpCard();
//       co_await WaitForSeconds(0.5);
//       co_await NextFrame();
//       co_await FlyCards(table);   // a sequence may wait for another sequence
//   }
//   scheduler.Start(Deal(table));
//
// A sequence runs until its first wait when it is started, like any function call.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace Platform {

class Scheduler;

class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Seconds, NextFrame, EndOfFrame };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double waitSeconds = 0;
        // Set by the scheduler when it first sees a wait: when and in which frame it began.
        bool armed = false;
        double resumeAt = 0;
        std::uint64_t waitFrame = 0;
        // The sequence this one is waiting for, and the one waiting for this one.
        Handle child;
        std::coroutine_handle<> continuation;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept {
                auto next = finished.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool Valid() const { return static_cast<bool>(handle_); }

    // Waiting for another sequence: it starts at once and the caller goes on when it ends.
    struct ChildAwaiter {
        Handle child;
        Handle parent = nullptr;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle waiting) noexcept {
            parent = waiting;
            child.promise().continuation = waiting;
            waiting.promise().child = child;
            return child;
        }
        // The child's frame is destroyed right after this expression: forget it first.
        void await_resume() const noexcept {
            if (parent) parent.promise().child = nullptr;
        }
    };
    ChildAwaiter operator co_await() const& noexcept { return {handle_}; }
    ChildAwaiter operator co_await() const&& noexcept { return {handle_}; }

private:
    friend class Scheduler;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Handle Release() {
        Handle handle = handle_;
        handle_ = nullptr;
        return handle;
    }
    Handle handle_;
};

/// Resumes the sequence in the first frame at least `seconds` after the wait began
/// (never in the frame in which it began).
struct WaitForSeconds {
    explicit WaitForSeconds(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle waiting) const noexcept {
        waiting.promise().wait = Sequence::WaitKind::Seconds;
        waiting.promise().waitSeconds = seconds;
        waiting.promise().armed = false;
    }
    void await_resume() const noexcept {}
};

/// Resumes the sequence in the next frame's update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle waiting) const noexcept {
        waiting.promise().wait = Sequence::WaitKind::NextFrame;
        waiting.promise().armed = false;
    }
    void await_resume() const noexcept {}
};

/// Resumes the sequence at the end of the current frame (of the next one when the wait
/// begins during the end of a frame).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle waiting) const noexcept {
        waiting.promise().wait = Sequence::WaitKind::EndOfFrame;
        waiting.promise().armed = false;
    }
    void await_resume() const noexcept {}
};

/// Runs timed sequences. A frame is Update(now) followed by EndOfFrame(); sequences
/// are resumed in the order in which they were started.
class Scheduler {
public:
    using SequenceId = std::uint64_t;

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs `sequence` until its first wait and keeps it until it ends. With an owner,
    /// the sequence stops quietly (is destroyed unresumed) once the owner is gone.
    /// Returns 0 when the sequence ended at once.
    SequenceId Start(Sequence sequence, std::weak_ptr<const void> owner = {});
    /// Ends a sequence without resuming it; safe from inside the sequence itself.
    void Stop(SequenceId id);
    void StopAll();
    /// Stops every sequence and starts the clock and the frame count again at 0, for a
    /// clock that starts afresh (a reopened app).
    void Reset();
    bool IsRunning(SequenceId id) const;
    std::size_t RunningCount() const;

    /// Begins a frame at time `now` (seconds, never decreasing) and resumes the
    /// sequences whose frame or seconds wait is over.
    void Update(double now);
    /// Resumes the sequences waiting for the end of the frame.
    void EndOfFrame();
    /// One whole frame `deltaSeconds` after the previous one (hand-driven clocks).
    void Tick(double deltaSeconds);

    double Now() const { return now_; }
    std::uint64_t FrameCount() const { return frame_; }

    /// Told just before and just after every run of a sequence (the first one in Start
    /// included) with the sequence's owner, so that a harness can time the work of one
    /// owner's sequences. Runs may nest: a sequence may start another.
    class ResumeObserver {
    public:
        virtual ~ResumeObserver() = default;
        virtual void BeforeResume(const std::weak_ptr<const void>& owner) = 0;
        virtual void AfterResume(const std::weak_ptr<const void>& owner) = 0;
    };
    /// The observer (null for none), which outlives the scheduler or is unset before.
    void SetResumeObserver(ResumeObserver* observer) { observer_ = observer; }

private:
    struct Task {
        SequenceId id;
        Sequence::Handle root;
        std::weak_ptr<const void> owner;
        bool hasOwner;
        bool stopRequested = false;
    };

    static Sequence::Handle Leaf(Sequence::Handle root);
    void Arm(Task& task);
    void ResumeWhere(bool endOfFramePhase);
    void RemoveFinished();
    /// Resumes `handle` of a task owned by `owner`, told to the observer.
    void Resume(std::coroutine_handle<> handle, const std::weak_ptr<const void>& owner);

    std::vector<Task> tasks_;
    /// The ids of one ResumeWhere pass, kept for the next.
    std::vector<SequenceId> passOrder_;
    /// The finished tasks being destroyed by RemoveFinished, kept for its next call.
    std::vector<Task> finishedTasks_;
    SequenceId nextId_ = 1;
    double now_ = 0;
    std::uint64_t frame_ = 0;
    bool inEndOfFrame_ = false;
    int resuming_ = 0;
    ResumeObserver* observer_ = nullptr;
};

}  // namespace Platform
