# The fuzz targets' entries as one library: linked by the libFuzzer programs (fuzz/CMakeLists.txt,
# clang) and by the regression test that replays saved inputs in every build (tests/reliability).
if(NOT TARGET cc_fuzz_targets)
  set(CC_FUZZ_TARGET_DIR ${CMAKE_CURRENT_LIST_DIR}/targets)
  add_library(cc_fuzz_targets STATIC
    ${CC_FUZZ_TARGET_DIR}/ConfigFilesTarget.cpp
    ${CC_FUZZ_TARGET_DIR}/FuzzHarness.cpp
    ${CC_FUZZ_TARGET_DIR}/LevelFileTarget.cpp
    ${CC_FUZZ_TARGET_DIR}/ProgressFileTarget.cpp
    ${CC_FUZZ_TARGET_DIR}/PurchaseFilesTarget.cpp
    ${CC_FUZZ_TARGET_DIR}/RemoteConfigTarget.cpp
    ${CC_FUZZ_TARGET_DIR}/ReplayFileTarget.cpp
    ${CC_FUZZ_TARGET_DIR}/StoredMomentsTarget.cpp
    ${CC_FUZZ_TARGET_DIR}/TemplateTarget.cpp
  )
  target_include_directories(cc_fuzz_targets PUBLIC ${CC_FUZZ_TARGET_DIR})
  target_link_libraries(cc_fuzz_targets PUBLIC cc_game cc_platform_null cc_platform_local)
  cc_target(cc_fuzz_targets)
endif()
