# Bash completion for corvane-cli: its commands, each command's options, and the values of the
# options and arguments that take one of a few words.

_corvane_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    case $prev in
        --format)
            COMPREPLY=($(compgen -W "text json csv" -- "$cur"))
            return
            ;;
        --from)
            COMPREPLY=($(compgen -W "bin dec hex" -- "$cur"))
            return
            ;;
        --services | --file)
            COMPREPLY=($(compgen -f -- "$cur"))
            return
            ;;
        --ieee-data)
            COMPREPLY=($(compgen -d -- "$cur"))
            return
            ;;
        --iface)
            COMPREPLY=($(compgen -W "$(ls /sys/class/net 2>/dev/null)" -- "$cur"))
            return
            ;;
        --subnets | --hosts | --split | --find | --max-entries | --max-length | --ipv4)
            return
            ;;
    esac

    # The command is the first word that is neither an option nor an option's value; the words
    # after it that are neither are its arguments.
    local command= arguments=0 i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            --format | --from | --services | --ieee-data | --subnets | --hosts | --split | --find | \
                --file | --max-entries | --max-length | --iface | --ipv4)
                ((i++))
                ;;
            -*) ;;
            *)
                if [[ -z $command ]]; then
                    command=${COMP_WORDS[i]}
                else
                    ((arguments++))
                fi
                ;;
        esac
    done

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--format --help --version" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "subnet calc vlsm convert mac list lookup cidr plan free overlaps summarise range merge exclude intersect compare contains eui64 embed extract rdns ula interfaces" -- "$cur"))
        fi
        return
    fi

    local options="--format --help"
    case $command in
        subnet) options+=" --subnets --hosts --list --all" ;;
        calc) options+=" --subnet-zero" ;;
        convert) options+=" --from" ;;
        mac) options+=" --non-canonical" ;;
        lookup) options+=" --services --ieee-data" ;;
        cidr) options+=" --split --subnets --hosts --find --iface" ;;
        plan) options+=" --point-to-point --used --save --iface" ;;
        free) options+=" --used --length --count --best-fit" ;;
        summarise) options+=" --file --iface" ;;
        range) options+=" --file" ;;
        rdns | embed) options+=" --iface" ;;
        eui64 | extract) options+=" --ieee-data --iface" ;;
        ula) options+=" --subnets --ipv4 --iface" ;;
        merge | exclude | intersect) options+=" --ranges --max-entries --max-length" ;;
        compare | contains) options+=" --ranges" ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    case $command in
        merge | exclude | intersect | compare | contains)
            COMPREPLY=($(compgen -f -- "$cur"))
            return
            ;;
    esac
    if ((arguments == 0)); then
        case $command in
            list) COMPREPLY=($(compgen -W "ports multicast vendors" -- "$cur")) ;;
            lookup) COMPREPLY=($(compgen -W "port mac" -- "$cur")) ;;
        esac
    fi
}

complete -F _corvane_cli corvane-cli
