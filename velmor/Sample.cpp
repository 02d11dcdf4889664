/*
 * Collects sample factories and later calls them in registration order, skipping any that return
 * null.
 */
#include "Sample.h"

namespace
{
std::vector<FVelmorSampleFactory>& Factories()
{
    // Built on first use, so registrations run during static initialization find it ready.
    static std::vector<FVelmorSampleFactory> List;
    return List;
}
}

bool VelmorSamples::Register(FVelmorSampleFactory Factory)
{
    if (!Factory)
        return false;
    Factories().push_back(Factory);
    return true;
}

std::vector<std::unique_ptr<IVelmorSample>> VelmorSamples::CreateAll()
{
    std::vector<std::unique_ptr<IVelmorSample>> Samples;
    for (FVelmorSampleFactory Factory : Factories())
        if (std::unique_ptr<IVelmorSample> Sample = Factory())
            Samples.push_back(std::move(Sample));
    return Samples;
}
