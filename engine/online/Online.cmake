# The online async task manager and its tasks. online/steam is a folder of its own.
velmor_engine_area(EngineOnline online DEPS EngineCore TEST_LABELS threads)
include(${CMAKE_CURRENT_LIST_DIR}/steam/OnlineSteam.cmake)
