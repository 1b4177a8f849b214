// Ties a picture to the level's match and zoom events, which every picture of a level follows: a
// find made on one is marked on each, and they zoom and pan as one.
#pragma once

#include "foundation/events/game_events.h"

namespace mirelune {

// `picture` listens with its OnAnswerMatched and its three HandleImage...Change methods.
template <class Picture>
void ListenToPictureEvents(Picture& picture) {
  GameEvents& events = GameEvents::Current();
  events.ClickMatchedEvent.Add(picture, &Picture::OnAnswerMatched);
  events.ImagePivotEvent.Add(picture, &Picture::HandleImagePivotChange);
  events.ImageScaleEvent.Add(picture, &Picture::HandleImageScaleChange);
  events.ImageAnchorEvent.Add(picture, &Picture::HandleImageAnchorChange);
}

inline void StopListeningToPictureEvents(const Object& picture) {
  GameEvents& events = GameEvents::Current();
  events.ClickMatchedEvent.Remove(picture);
  events.ImagePivotEvent.Remove(picture);
  events.ImageScaleEvent.Remove(picture);
  events.ImageAnchorEvent.Remove(picture);
}

}  // namespace mirelune
