#pragma once
// Application-wide settings of the running engine that front ends read: the frame rate the
// window's loop paces itself to.
namespace engine {

class Application {
 public:
  // Frames per second the front end aims at; 0 or below: as fast as presenting allows.
  // 60 until set; without an engine, 60 and setting does nothing.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static constexpr int kDefaultFrameRate = 60;
};

}  // namespace engine
