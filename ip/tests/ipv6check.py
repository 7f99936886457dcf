#!/usr/bin/env python3
"""Answers the IPv6 helpers' cross-check with Python's ipaddress module and plain bit strings.

Reads one question a line from standard input, fields separated by tabs, and writes one line of
tab-separated answers for each:
  embed    PREFIX IPV4   the NAT64 address (RFC 6052), built bit by bit
  extract  PREFIX IPV6   the IPv4 address it carries, or "-" when it lies outside the prefix or
                         its bits 64 to 71 are not zero
  forms    IPV6          IPv4-mapped, 6to4, Teredo server and client ("-" where there is none)
  slaac    MAC PREFIX    the SLAAC address of the MAC in the /64, and its solicited-node group
  zones    PREFIX        the reverse zones covering the prefix, blank-separated
"""
import ipaddress
import sys


def text(address):
    if address.version == 6 and address.ipv4_mapped is not None:
        return '::ffff:' + str(address.ipv4_mapped)
    return str(address)


def bits(address):
    return format(int(address), '0%db' % address.max_prefixlen)


def embed(prefix, ipv4):
    net = ipaddress.ip_network(prefix)
    head = bits(net.network_address)[:net.prefixlen]
    v4 = bits(ipaddress.IPv4Address(ipv4))
    if net.prefixlen == 96:
        out = head + v4
    else:
        out = (head + v4)[:64] + '00000000' + (head + v4)[64:]
    out = out.ljust(128, '0')
    return [text(ipaddress.IPv6Address(int(out, 2)))]


def extract(prefix, ipv6):
    net = ipaddress.ip_network(prefix)
    if ipaddress.IPv6Address(ipv6) not in net:
        return ['-']
    b = bits(ipaddress.IPv6Address(ipv6))
    if net.prefixlen == 96:
        v4 = b[96:]
    else:
        if b[64:72] != '00000000':
            return ['-']
        rest = b[:64] + b[72:]
        v4 = rest[net.prefixlen:net.prefixlen + 32]
    return [str(ipaddress.IPv4Address(int(v4, 2)))]


def forms(ipv6):
    a = ipaddress.IPv6Address(ipv6)
    teredo = a.teredo
    return [str(a.ipv4_mapped) if a.ipv4_mapped else '-',
            str(a.sixtofour) if a.sixtofour else '-',
            str(teredo[0]) if teredo else '-', str(teredo[1]) if teredo else '-']


def slaac(mac, prefix):
    octets = [int(x, 16) for x in mac.split(':')]
    octets[0] ^= 0x02
    eui = octets[:3] + [0xff, 0xfe] + octets[3:]
    iid = int(''.join('%02x' % o for o in eui), 16)
    address = ipaddress.IPv6Address(int(ipaddress.ip_network(prefix).network_address) + iid)
    group = ipaddress.IPv6Address('ff02::1:ff00:0') + (int(address) & 0xffffff)
    return [str(address), str(group)]


def zones(prefix):
    net = ipaddress.ip_network(prefix)
    step = 8 if net.version == 4 else 4
    if net.version == 4 and 24 < net.prefixlen < 32:
        nets = [net.supernet(new_prefix=24)]
    else:
        boundary = -(-net.prefixlen // step) * step
        nets = list(net.subnets(new_prefix=boundary))
    names = []
    for n in nets:
        labels = n.network_address.reverse_pointer.split('.')
        names.append('.'.join(labels[(n.max_prefixlen - n.prefixlen) // step:]))
    return [' '.join(names)]


def main():
    answers = {'embed': embed, 'extract': extract, 'forms': forms, 'slaac': slaac,
               'zones': zones}
    for line in sys.stdin:
        fields = line.rstrip('\n').split('\t')
        if fields[0]:
            print('\t'.join(answers[fields[0]](*fields[1:])))


if __name__ == '__main__':
    main()
