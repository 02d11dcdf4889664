// The main of every test executable: the calling thread is the game thread.
#include "core/Thread.h"
#include "object/Reflection.h"
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    MarkGameThread();
    Reflection::ProcessPendingRegistrations();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
