/*
 * Holds the back key flag and the tilt in file-level variables; BeginFrame clears only the key, so
 * a press must be recorded after it.
 */
#include "engine/input.h"

namespace Engine {
namespace {
bool backPressed = false;
Vector3 acceleration;
}  // namespace
bool Input::BackKeyPressed() { return backPressed; }
Vector3 Input::Acceleration() { return acceleration; }
void Input::BeginFrame() { backPressed = false; }
void Input::PressBackKey() { backPressed = true; }
void Input::SetAcceleration(Vector3 value) { acceleration = value; }
}  // namespace Engine
