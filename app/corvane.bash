# Bash completion for corvane: its options, the names of the tools after --tool, and for a plan
# the *.json files and the folders; any file when neither matches.

_corvane()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    if [[ $prev == --tool ]]; then
        COMPREPLY=($(compgen -W "calculator subnetter vlsm mac bindechex lists lookup classless planner prefix-lists interfaces" -- "$cur"))
        return
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--help --version --tool" -- "$cur"))
        return
    fi
    # An address or prefix cannot be completed; a plan file can.
    local IFS=$'\n'
    COMPREPLY=($(compgen -f -X '!*.[jJ][sS][oO][nN]' -- "$cur") $(compgen -d -- "$cur"))
    [[ ${#COMPREPLY[@]} -eq 0 ]] && COMPREPLY=($(compgen -f -- "$cur"))
    compopt -o filenames 2>/dev/null
}

complete -F _corvane corvane
