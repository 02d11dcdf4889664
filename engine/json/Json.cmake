# JSON over nlohmann-json's ordered documents.
find_package(nlohmann_json 3 REQUIRED)
velmor_engine_area(EngineJson json DEPS EngineCore nlohmann_json::nlohmann_json)
