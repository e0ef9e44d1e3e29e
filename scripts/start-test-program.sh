#!/bin/bash
# Starts a test program for CTest, both to list its tests and to run one. A program that the loader could not start
# (status 127) is tried again after a pause, up to three times: a machine that has just written a whole build may for
# a moment lack the memory to map one. What the machine had is printed each time.
attempts=4
for ((attempt = 1; ; attempt++)); do
    "$@"
    status=$?
    if ((status != 127 || attempt == attempts)); then exit $status; fi
    {
        echo "$1 could not be started (status 127); trying again. The machine has:"
        grep -E '^(MemTotal|MemAvailable|Dirty|Writeback|Shmem|Committed_AS|CommitLimit):' /proc/meminfo
        echo "maps allowed $(</proc/sys/vm/max_map_count), overcommit $(</proc/sys/vm/overcommit_memory)"
        while IFS=: read -r _ controllers path; do
            case $controllers in
            memory) folder=/sys/fs/cgroup/memory$path ;;
            '') folder=/sys/fs/cgroup$path ;;
            *) continue ;;
            esac
            for file in "$folder"/memory.{max,current,events,limit_in_bytes,usage_in_bytes,failcnt,oom_control}; do
                [[ -r $file ]] && echo "${file##*/}: $(tr '\n' ' ' <"$file")"
            done
        done </proc/self/cgroup
    } >&2
    sync
    sleep $((attempt * 2))
done
