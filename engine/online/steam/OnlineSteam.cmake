# The engine's Steam online subsystem: the one part of the engine that links the Steam library.
velmor_engine_area(EngineOnlineSteam online/steam DEPS EngineOnline EngineFramework SteamApi TEST_LABELS threads)
