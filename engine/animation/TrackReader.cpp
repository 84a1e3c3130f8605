/*
 * Reads keyed tracks from JSON for both skeleton animations and controller states, checking the
 * order of the keys on which Track::At relies.
 */
#include "engine/animation/TrackReader.h"

#include "engine/assets/Fields.h"

namespace jv {

Track ReadTrack(const Field& field) {
  Track track;
  for (const Field& key : field.Items()) {
    const auto parts = key.Items();
    if (parts.size() != 2 && parts.size() != 3) key.Fail("must be [time, value] or [time, value, curve]");
    const auto time = parts[0].As<float>();
    // Equal times are let through, and a value can jump there. Keys out of order would break the
    // search in Track::At.
    if (!track.keys.empty() && time < track.keys.back().time) key.Fail("is earlier than the key before it");
    track.keys.push_back({time, parts[1].As<Vec2>(), parts.size() == 3 ? ReadEase(parts[2]) : Ease::Linear});
  }
  return track;
}

SkeletonData::BoneTracks ReadBoneTracks(const Field& field) {
  Fields fields(field);
  SkeletonData::BoneTracks tracks{ReadTrack(fields["position"]), ReadTrack(fields["rotation"]),
                                  ReadTrack(fields["scale"])};
  fields.RejectUnknown();
  return tracks;
}

}  // namespace jv
