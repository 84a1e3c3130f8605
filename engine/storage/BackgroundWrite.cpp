/*
 * Writes a file in two stages on workers, with a check between them on the calling thread. The
 * constructor starts the filling, Place checks the filled draft and sends it to be put in place,
 * and isDone takes the result. Unfinished holds each write until that result is taken or the write
 * is destroyed, so that FinishAll can reach it.
 */
#include "engine/storage/BackgroundWrite.h"

#include <chrono>
#include <set>

#include "engine/core/Immortal.h"
#include "engine/core/Workers.h"

namespace jv {
namespace {

std::set<BackgroundWrite*>& Unfinished() { return Immortal<std::set<BackgroundWrite*>>(); }

bool IsReady(const std::future<DataFolder::Draft>& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

BackgroundWrite::BackgroundWrite(const std::filesystem::path& name, std::string bytes,
                                 std::filesystem::path backup)
    : mBackup(std::move(backup)) {
  DataFolder::Draft draft = DataFolder::Draft::Begin(name, bytes);
  // The bytes are freed on the worker too.
  mFilled = Workers::Run([draft = std::move(draft), bytes = std::move(bytes)]() mutable {
    draft.Fill(bytes);
    return std::move(draft);
  });
  Unfinished().insert(this);
}

BackgroundWrite::~BackgroundWrite() { Unfinished().erase(this); }

void BackgroundWrite::Place(bool wait) {
  // The get below leaves mFilled invalid, so the second stage is not started twice.
  if (!mFilled.valid() || (!wait && !IsReady(mFilled))) return;
  DataFolder::Draft draft = mFilled.get();
  draft.Check();
  mPlaced = Workers::Run([draft = std::move(draft), backup = mBackup]() mutable {
    draft.PutInPlace(backup);
    return std::move(draft);
  });
}

bool BackgroundWrite::isDone() {
  Place(false);
  if (!mSucceeded && mPlaced.valid() && IsReady(mPlaced)) {
    // A future gives its result only once, so the answer is kept for later calls.
    mSucceeded = mPlaced.get().Report();
    Unfinished().erase(this);
  }
  return mSucceeded.has_value();
}

void BackgroundWrite::Finish() {
  Place(true);
  if (mPlaced.valid()) mPlaced.wait();
  isDone();
}

void BackgroundWrite::FinishAll() {
  for (BackgroundWrite* write : Unfinished()) {
    write->Place(true);
    // Does not call isDone, which would erase from the set that this loop walks; the result stays
    // for a later call.
    write->mPlaced.wait();
  }
}

}  // namespace jv
