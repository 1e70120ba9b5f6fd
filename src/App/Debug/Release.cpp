/*
 * Gives Register an empty body, so no debug scene is registered.
 */
#include "App/Debug/Register.h"

namespace App::Debug
{

void Register() {}

}
