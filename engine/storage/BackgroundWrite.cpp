#include "engine/storage/BackgroundWrite.h"

#include <set>

#include "engine/core/Immortal.h"
#include "engine/core/Workers.h"

namespace jv {
namespace {

std::set<BackgroundWrite*>& Unfinished() { return Immortal<std::set<BackgroundWrite*>>(); }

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

bool BackgroundWrite::isDone() {
  if (!mSucceeded && mFilled.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    mSucceeded = mFilled.get().Commit(mBackup);
    Unfinished().erase(this);
  }
  return mSucceeded.has_value();
}

void BackgroundWrite::Finish() {
  if (mFilled.valid()) mFilled.wait();
  isDone();
}

void BackgroundWrite::FinishAll() {
  for (const BackgroundWrite* write : Unfinished()) write->mFilled.wait();
}

}  // namespace jv
