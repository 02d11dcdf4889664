/*
 * Registers the sprite class with reflection, without properties of its own.
 */
#include "paper2d/PaperSprite.h"
#include "object/Reflection.h"

VCLASS_REFLECT(UPaperSprite, "/Script/Paper2D") {}
