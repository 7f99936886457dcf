#!/usr/bin/env python3
"""Answers the classless cross-check with Python's own ipaddress module.

Reads one question a line from standard input, fields separated by tabs, and writes one line of
tab-separated answers for each:
  prefix    ADDRESS/LENGTH   network, last address, netmask, host mask, number of addresses,
                             first and last usable host, usable count ("-" where the hosts are too
                             many to list), the address compressed and exploded, its reverse name
  valid     TEXT             1 when TEXT is an address, 0 when it is not
  collapse  PREFIX...        the collapsed prefixes (one family), blank-separated
  supernet  PREFIX...        the smallest prefix that holds them all
  range     FIRST  LAST      the prefixes of the range, blank-separated
"""
import ipaddress
import sys


def text(address):
    # IPv4-mapped addresses in mixed notation (RFC 5952, section 5); Python before 3.13 writes
    # them in hex.
    if address.version == 6 and address.ipv4_mapped is not None:
        return '::ffff:' + str(address.ipv4_mapped)
    return str(address)


def net_text(net):
    return text(net.network_address) + '/' + str(net.prefixlen)


def prefix(arg):
    interface = ipaddress.ip_interface(arg)
    net = interface.network
    if net.version == 4:
        if net.num_addresses <= 4096:
            hosts = list(net.hosts())
            first, last, usable = hosts[0], hosts[-1], str(len(hosts))
        else:
            first, last, usable = next(iter(net.hosts())), net.broadcast_address - 1, '-'
    else:
        # Every address of an IPv6 prefix counts as a host here; Python's hosts() leaves out the
        # subnet-router anycast address.
        first, last, usable = net.network_address, net.broadcast_address, str(net.num_addresses)
    address = interface.ip
    return [net_text(net), text(net.broadcast_address), text(net.netmask), text(net.hostmask),
            str(net.num_addresses), text(first), text(last), usable, text(address), address.exploded,
            address.reverse_pointer]


def valid(arg):
    try:
        ipaddress.ip_address(arg)
        return ['1']
    except ValueError:
        return ['0']


def networks(args):
    return [ipaddress.ip_network(a) for a in args]


def supernet(args):
    nets = networks(args)
    result = nets[0]
    while not all(n.subnet_of(result) for n in nets):
        result = result.supernet()
    return [net_text(result)]


def main():
    for line in sys.stdin:
        fields = line.rstrip('\n').split('\t')
        question, args = fields[0], fields[1:]
        if question == 'prefix':
            answer = prefix(args[0])
        elif question == 'valid':
            answer = valid(args[0])
        elif question == 'collapse':
            answer = [' '.join(net_text(n) for n in ipaddress.collapse_addresses(networks(args[0].split())))]
        elif question == 'supernet':
            answer = supernet(args[0].split())
        elif question == 'range':
            first, last = ipaddress.ip_address(args[0]), ipaddress.ip_address(args[1])
            answer = [' '.join(net_text(n) for n in ipaddress.summarize_address_range(first, last))]
        else:
            answer = ['unknown question ' + question]
        print('\t'.join(answer))


if __name__ == '__main__':
    main()
