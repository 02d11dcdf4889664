# HTTP over libcurl. Its tests run the loopback server of engine/testing.
find_package(CURL REQUIRED)
velmor_engine_area(EngineHttp http DEPS EngineFramework CURL::libcurl TEST_LABELS threads)
if(TARGET EngineHttpTests)
  target_link_libraries(EngineHttpTests PRIVATE EngineTestHttpServer)
endif()
