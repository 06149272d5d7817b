// How a room's or the map's camera pans and where its hints take it: the numbers a designer tunes per scene, read
// from a data file and checked when the scene is built.
#pragma once

#include <filesystem>
#include <string>

class CameraMovementController;
class CameraPositionHints;
class GiftPositionHints;

struct CameraTuning {
    // World X of the view's edges; the right edge stops at tutorialMaxX while the room's tutorial runs.
    float initMinX = -10.0f;
    float initMaxX = 10.0f;
    float tutorialMaxX = 10.0f;
    // The depth in front of the camera at which the view's width is measured.
    float minZ = 10.0f;
    // World units per pixel of finger movement.
    float cameraSensitivityAndroid = 0.015f;
    float inertiaForce = 60.0f;
    float inertiaBeginThresh = 0.05f;
    float speedDecreaseSpeed = 1.1f;

    struct Hints {
        float cameraMoveDuration = 0.8f;
        float proximityArea = 4.0f;
    };
    Hints hints;
    Hints giftHints;

    // The file's numbers; a missing file, a bad value or limits that contradict each other are reported (file and
    // field) as a counted error, and then the defaults above are used.
    static CameraTuning Load(const std::filesystem::path& file);
    // The same check on text, for tests and the loader: throws naming the field.
    static CameraTuning Parse(const std::string& text);

    void ApplyTo(CameraMovementController& camera) const;
    void ApplyTo(CameraPositionHints& hints) const;
    void ApplyTo(GiftPositionHints& hints) const;
};
