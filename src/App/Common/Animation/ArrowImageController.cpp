/*
 * Offsets the object by a cosine whose phase follows elapsed time, not the frame count.
 */
#include "App/Common/Animation/ArrowImageController.h"

#include "Engine/Core/Clock.h"

namespace App::Common::Animation
{

void ArrowImageController::OnFrame()
{
    Owner()->SetAnchoredPosition(initPos + Vec2(reachPos * std::cos(glm::radians(flipTime)), 0));
    // At 5 degrees, one full swing takes 72 sixtieths, or 1.2 seconds.
    flipTime = std::fmod(flipTime + deltaAngle * Time::Delta() * 60, 360.0f);
}

}
