# The online async task manager and its tasks; the online subsystem with its sessions, identity and ping. online/steam is a folder of its own.
velmor_engine_area(EngineOnline online DEPS EngineCore EngineFramework TEST_LABELS threads)
include(${CMAKE_CURRENT_LIST_DIR}/steam/OnlineSteam.cmake)
