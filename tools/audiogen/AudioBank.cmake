# Build-time rendering of the sound bank. Included by tools/audiogen and by
# the top level; needs the audiogen target.
include_guard(GLOBAL)

get_filename_component(LIUYAN_AUDIO_BANK "${CMAKE_CURRENT_LIST_DIR}/../../assets/Audio/bank.json" ABSOLUTE)
set(LIUYAN_AUDIO_BANK "${LIUYAN_AUDIO_BANK}" CACHE INTERNAL "The sound bank description")

# liuyan_generate_audio(<target> [BANK <bank.json>] [OUTDIR <dir>])
# Adds <target>, built by default, that renders the bank into
# OUTDIR/Audio/...wav (default ${CMAKE_BINARY_DIR}/generated). It reruns when
# the bank or audiogen changes; audiogen itself skips files already newer.
function(liuyan_generate_audio target)
    cmake_parse_arguments(ARG "" "BANK;OUTDIR" "" ${ARGN})
    if(NOT ARG_BANK)
        set(ARG_BANK "${LIUYAN_AUDIO_BANK}")
    endif()
    if(NOT ARG_OUTDIR)
        set(ARG_OUTDIR "${CMAKE_BINARY_DIR}/generated")
    endif()
    get_filename_component(ARG_BANK "${ARG_BANK}" ABSOLUTE)
    set(stamp "${ARG_OUTDIR}/Audio/.audiogen.stamp")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND audiogen "${ARG_BANK}" "${ARG_OUTDIR}"
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS audiogen "${ARG_BANK}"
        COMMENT "Rendering the sound bank into ${ARG_OUTDIR}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${stamp}")
endfunction()

# liuyan_add_audio_bank(<consumer>...): renders the bank into
# ${CMAKE_BINARY_DIR}/generated before each consumer is built.
function(liuyan_add_audio_bank)
    if(NOT TARGET liuyan_audio)
        liuyan_generate_audio(liuyan_audio)
    endif()
    foreach(consumer IN LISTS ARGN)
        add_dependencies(${consumer} liuyan_audio)
    endforeach()
endfunction()
