# Compiler settings shared by every target of the project.
add_library(cc_options INTERFACE)
target_compile_options(cc_options INTERFACE -Wall -Wextra -Wpedantic)
# GCC takes a coroutine frame freed by its promise's plain operator delete for a mismatch with the
# promise's pooled operator new (which takes the frame's owner as an extra argument) and, without
# optimisation, warns at every pooled coroutine. The pair is right: a coroutine frame is always
# freed by the plain form, and ASan checks allocation pairs at run time in the tests.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(cc_options INTERFACE -Wno-mismatched-new-delete)
endif()
if(CC_WERROR)
  target_compile_options(cc_options INTERFACE -Werror)
endif()
if(CC_SANITIZE)
  target_compile_options(cc_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(cc_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(cc_options INTERFACE
  CC_VERSION="${PROJECT_VERSION}"
  $<$<CONFIG:Debug>:CC_DEBUG=1>)

# cc_target(name) applies the shared settings to a target.
function(cc_target name)
  target_link_libraries(${name} PRIVATE cc_options)
endfunction()
