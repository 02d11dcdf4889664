# HTTP over libcurl. Its tests run a loopback cpp-httplib server (a compiled library on Debian,
# used with the defines it was built with).
find_package(CURL REQUIRED)
velmor_engine_area(EngineHttp http DEPS EngineFramework CURL::libcurl TEST_LABELS threads)
if(TARGET EngineHttpTests)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(CppHttplib REQUIRED IMPORTED_TARGET cpp-httplib)
  target_link_libraries(EngineHttpTests PRIVATE PkgConfig::CppHttplib)
endif()
