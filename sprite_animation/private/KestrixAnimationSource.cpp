/*
 * Declares what an animation source supports: its sequence class, blending and layers. The class
 * is abstract, so concrete sources derive from it and set these values.
 */
#include "KestrixAnimationSource.h"
#include "KestrixAnimSequence.h"

VCLASS_REFLECT(UKestrixAnimationSource, "/Script/Kestrix")
{
    B.ClassFlags(CLASS_Abstract);
    B.Property("SupportedAnimSequenceClass", &UKestrixAnimationSource::SupportedAnimSequenceClass, CPF_Edit | CPF_EditConst);
    B.Property("bSupportsBlending", &UKestrixAnimationSource::bSupportsBlending, CPF_Edit | CPF_EditConst);
    B.Property("bSupportsAnimationLayers", &UKestrixAnimationSource::bSupportsAnimationLayers, CPF_Edit | CPF_EditConst);
}
