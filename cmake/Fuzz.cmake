set(recordFolder src/App/Common/Api/Response)

# AllRecords.h names every record that has a reader, so that a new one is fuzzed without being listed by hand.
function(write_record_list output)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src ${recordFolder}/*.h)
    list(FILTER headers EXCLUDE REGEX "Fields.h$")
    list(TRANSFORM headers REPLACE ".+" "#include \"\\0\"\n")
    file(GLOB sources ${recordFolder}/*.cpp)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
    foreach(source ${sources})
        file(READ ${source} text)
        string(REGEX MATCHALL "RECORD_READER\\([^)]+\\)" readers "${text}")
        list(APPEND records ${readers})
    endforeach()
    list(TRANSFORM records REPLACE "RECORD_READER\\(App::Common::Api::" " X(")
    string(JOIN "" content ${headers} "#define FOR_EACH_RECORD(X)" ${records})
    file(CONFIGURE OUTPUT ${output} CONTENT "${content}\n")
endfunction()

write_record_list(${CMAKE_BINARY_DIR}/generated/AllRecords.h)

# Every preset compiles the targets, so that they keep up with the client, and the tests replay the inputs that once
# found a fault. Only "fuzz" links them to libFuzzer, and without the screens, which take long to instrument.
library(fuzz_targets OBJECT FOLDERS tools/fuzz LINKS vestra)
target_include_directories(fuzz_targets PUBLIC . PRIVATE ${CMAKE_BINARY_DIR}/generated)
if(FUZZING)
    # The readers of the event packages are fuzzed too.
    library(records FOLDERS ${recordFolder} src/App/Common/ResourceDataRequest LINKS vestra)
    target_sources(records PRIVATE src/App/Common/Utility/TimeLog.cpp src/App/ScenarioEvent/ScenarioEventGuide.cpp
                                   src/App/CommonUI/CollectEvent/CollectEventGuide.cpp)
    program(fuzz MAIN tools/fuzz/Main.cpp LINKS fuzz_targets records)
    target_link_options(fuzz PRIVATE -fsanitize=fuzzer)
endif()
