/*
 * Checks the conversion of volume and balance, given in hundredths of a decibel, to a linear gain
 * and a pan position.
 */
#include <gtest/gtest.h>

#include "platform/gst/gst_media_graph.h"

namespace pimbrook {
namespace {

TEST(GstGain, VolumeIsHundredthsOfADecibel) {
  struct Case {
    long volume;
    double gain;
  };
  // For example, -600 is -6 dB and 10^(-6/20) = 0.501187. The tolerance is relative to the
  // expected gain.
  for (const Case c : {Case{0, 1.0}, Case{-2000, 0.1}, Case{-600, 0.501187}, Case{-10000, 1e-5}})
    EXPECT_NEAR(VolumeToGain(c.volume), c.gain, c.gain * 1e-5) << c.volume;
}

TEST(GstGain, BalanceTurnsTheFarChannelDown) {
  struct Case {
    long balance;
    double panorama;
  };
  // Far channel at 1 - |panorama|: 20 dB down leaves a tenth, 100 dB nothing.
  for (const Case c :
       {Case{0, 0.0}, Case{2000, 0.9}, Case{-2000, -0.9}, Case{10000, 0.99999}, Case{-600, -0.498813}})
    EXPECT_NEAR(BalanceToPanorama(c.balance), c.panorama, 1e-5) << c.balance;
}

}  // namespace
}  // namespace pimbrook
