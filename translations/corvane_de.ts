<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>GeneratorBar</name>
    <message>
        <location filename="../classless/generatorbar.cpp" line="+23"/>
        <source>&amp;New ULA /48</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New unique local /48</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Makes a unique local /48 (fd00::/8 and 40 bits from the system&apos;s random source, RFC 4193) and shows its results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Private IPv4 len&amp;gth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Private IPv4 network length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The prefix length of the random private IPv4 network, 8 to 32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Random networ&amp;k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Random private IPv4 network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draws a private IPv4 network of that length from 10.0.0.0/8, 172.16.0.0/12 and 192.168.0.0/16 (RFC 1918) and shows its results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterfacesWindow</name>
    <message>
        <location filename="../interfaces/interfaceswindow.cpp" line="+34"/>
        <location line="+136"/>
        <source>This Computer&apos;s Networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-132"/>
        <source>This computer&apos;s network interfaces with their addresses and prefixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Interfaces and their addresses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Interfaces and their addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose an address, then a tool to fill with it; Enter or a double click fills the Classless Calculator. Loopback and down interfaces are dimmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fills the Calculator with the chosen IPv4 address and its subnet mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lassless Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fills the Classless Calculator with the chosen address and its prefix length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address &amp;Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Makes the chosen address&apos;s prefix the Address Planner&apos;s parent prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reads this computer&apos;s interfaces again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Closes this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+115"/>
        <source>This computer shows no network interfaces</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MacConverterWindow</name>
    <message>
        <location filename="../converters/macconverterwindow.cpp" line="+145"/>
        <source>IPv6 link-local address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The IPv6 link-local address and modified EUI-64 interface identifier of the canonical address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkInterface</name>
    <message>
        <location filename="../interfaces/networkinterfaces.cpp" line="+32"/>
        <source>loopback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>loopback, down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanDocumentFile</name>
    <message>
        <location filename="../planner/plandocument.cpp" line="+30"/>
        <source>Plan Files (*.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Plan saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanResultsView</name>
    <message>
        <location filename="../planner/planresultsview.cpp" line="+43"/>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Where each segment goes in the parent prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Order:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>As listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose whether the plan lists the segments as you listed them or by address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network/prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Usable hosts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spare hosts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each segment&apos;s block: network, mask, host addresses, broadcast, usable and spare hosts, or how many addresses it lacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Free blocks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The parts of the parent prefix that no segment uses, as prefixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>(segment %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <location filename="../planner/planwindow.cpp" line="+141"/>
        <source>What stops the plan, or the segment rows that cannot be planned and why</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>U&amp;ndo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to take back the last change to the plan (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;edo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to make the change taken back again (Ctrl+Shift+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+93"/>
        <source>edit the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../planner/planwindowused.cpp" line="+18"/>
        <source>In use: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrefixListsWindow</name>
    <message>
        <location filename="../prefixlists/prefixlistswindow.cpp" line="+51"/>
        <source>Prefix Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Operation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Merge A and B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A minus B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In both A and B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In A or B, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare A and B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Does A contain B?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose what to do with the two lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>At &amp;most:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>At most prefixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source> prefixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At most this many prefixes: the cover that adds the fewest addresses; the counts say how many were added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Longest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest IPv4 prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Longest IPv6 prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No IPv4 prefix longer than this: shorter ones cover the rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No IPv6 prefix longer than this: shorter ones cover the rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As &amp;ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show first-last ranges instead of prefixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Compute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read both lists and compute (Ctrl+Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;ancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the computation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Co&amp;py Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy every line of the result to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>What each list held and what the result holds: entries, lines read and refused, prefixes and addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The result, one entry a line: select and copy, or use Save, Export as CSV and Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lines refused and notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lines that were refused, and why, and the prefixes read as their network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+5"/>
        <source>List %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10.0.0.0/8
192.168.1.0 255.255.255.0
10.1.0.5-10.1.0.9
2001:db8::/32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type, paste or drop a list: prefixes, addresses, ranges a-b and masks, one a line or separated by commas; # starts a comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read list %1 from a text or CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Open List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lists (*.txt *.csv *.lst *.list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Computing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Only in A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Only in B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In B, not in A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Computed in %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 entries read (%3 lines read, %4 refused), %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+53"/>
        <source>List A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+52"/>
        <source>List B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-47"/>
        <source>A and B hold the same addresses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A and B differ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A contains every address of B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A does not contain all of B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approximated: %1 IPv4 and %2 IPv6 addresses added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not approximated: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 (the first %2 of %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1, line %2: &quot;%3&quot; refused: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, line %2: &quot;%3&quot;: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Compute a result first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Addresses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsOutput</name>
    <message>
        <location filename="../output/resultscommands.cpp" line="+86"/>
        <source>Written to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SegmentEditor</name>
    <message>
        <location filename="../planner/segmenteditor.cpp" line="+47"/>
        <source>Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The segments to place: a name and the hosts or prefix length each needs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type each segment&apos;s name and its size: hosts such as 500, a prefix length such as /27, or for IPv6 a number of /64s; Ctrl+V pastes lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add a segment at the end of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to remove the selected segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to move the selected segment up the list; its block stays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to move the selected segment down the list; its block stays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pa&amp;ste lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add segments from copied lines of &quot;name hosts&quot;, such as &quot;Users 500&quot; or &quot;Servers /27&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Re-p&amp;lace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to give the selected segment a block anew, in the free space; the other segments keep theirs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummariseTab</name>
    <message>
        <location filename="../classless/summarisetab.cpp" line="+133"/>
        <source>The supernet %1 also covers 1 address that is not in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The supernet %1 also covers %2 addresses that are not in the list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeredoParts</name>
    <message>
        <location filename="../ip/embeddedipv4.cpp" line="+146"/>
        <source>cone NAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>restricted NAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>U bit set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>G bit set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>random bits %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <location filename="../interfaces/interfacetable.cpp" line="+27"/>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hardware address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::app</name>
    <message>
        <location filename="../app/commands.cpp" line="+104"/>
        <source>This Computer&apos;s &amp;Networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This Computer&apos;s Networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to see this computer&apos;s networks and fill a tool with one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::app::Commands</name>
    <message>
        <location line="-9"/>
        <location line="+1"/>
        <source>Prefix Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to merge, subtract, intersect and compare whole lists of IPv4 and IPv6 prefixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save Plan &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Plan As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to save the address plan under a new name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::app::PlanDocuments</name>
    <message>
        <location filename="../app/plandocuments.cpp" line="+84"/>
        <source>No plans yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::classless</name>
    <message>
        <location filename="../classless/prefixdetails.cpp" line="+35"/>
        <source>Reverse DNS zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 zones cover this /%2 exactly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The fewest reverse-DNS zones that together cover the prefix exactly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>RFC 2317 delegation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name its /24&apos;s zone delegates it under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name under which the /24&apos;s zone delegates this block (RFC 2317: first address, &quot;/&quot;, prefix length)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RFC 4183 delegation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the same without a &quot;/&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The delegation name with &quot;-&quot; in place of &quot;/&quot; (RFC 4183)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PTR name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>of the address typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name under in-addr.arpa or ip6.arpa that holds the address&apos;s reverse record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Embedded IPv4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Embedded IPv4 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The IPv4 address inside the IPv6 address: NAT64, 6to4, mapped, compatible or Teredo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>EUI-64 MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>behind the modified EUI-64 interface identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The MAC address the interface identifier was made from (ff:fe in its middle, the universal/local bit inverted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solicited-node group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of the address typed (RFC 4291)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The multicast group a host joins for the address: ff02::1:ff00:0/104 and its last 24 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Global ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>looks random, as RFC 4193 asks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The 40-bit global ID of the unique local prefix, which RFC 4193 asks to be random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>First subnets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>its first /64s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first /64s of the prefix, one for each link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::converters</name>
    <message>
        <location filename="../converters/macipv6.cpp" line="+14"/>
        <source>IPv6: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Modified EUI-64 interface ID %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::interfaces</name>
    <message>
        <location filename="../interfaces/networkinterfaces.cpp" line="+63"/>
        <source>this computer has no interface &quot;%1&quot;; it has %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::ip</name>
    <message>
        <location filename="../ip/embeddedipv4.cpp" line="-78"/>
        <source>%1 is an IPv4 prefix; a NAT64 prefix is IPv6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a NAT64 prefix is 32, 40, 48, 56, 64 or 96 bits long (RFC 6052), not %1: only those lengths place the IPv4 address on octet boundaries around bits 64 to 71, which stay zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not a global IPv4 address: the well-known prefix must not be used with it (RFC 6052 section 3.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is not in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>bits 64 to 71 of %1 are not zero, as RFC 6052 asks of an address with an IPv4 address inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+67"/>
        <source>not a global IPv4 address: the well-known prefix must not carry it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT64 in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>6to4 (2002::/16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the 6to4 router of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4-mapped (::ffff:0:0/96)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4-compatible (::/96)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deprecated by RFC 4291</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Teredo client (2001::/32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>server %1, port %2, flags %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ip/interfaceid.cpp" line="+25"/>
        <source>&quot;%1&quot; is a MAC prefix; a MAC address has 12 hexadecimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 is an IPv4 prefix; SLAAC needs an IPv6 /64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is a /%2; SLAAC forms addresses only in a /64 (RFC 4862)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ip/prefixinput.cpp" line="+271"/>
        <source>type a mask or a prefix length, such as 255.255.255.0 or /24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unexpected blank in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ip/uniquelocal.cpp" line="+61"/>
        <source>%1 is not a unique local prefix: those lie in fc00::/7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fc00::/8 has no rules for its use yet: locally assigned prefixes lie in fd00::/8 (RFC 4193 section 3.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a /%1 is more than one site&apos;s /48: its global ID is not whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>all zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one digit repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a run of digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a repeated pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mostly zeros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>only %1 different digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its global ID %1 is %2, not random: RFC 4193 asks for 40 random bits, so that two sites&apos; prefixes do not clash when they are joined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>a private IPv4 network is 8 to 32 bits long, not %1: the largest RFC 1918 block is 10.0.0.0/8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::planner</name>
    <message>
        <location filename="../planner/conflicts.cpp" line="+60"/>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 and %2 are the same prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is outside the parent %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../planner/freespace.cpp" line="+174"/>
        <source>%1 × /%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>a /%1 does not fit in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no free /%1: nothing in %2 is free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%n free /%1 asked for, %2 free; the largest free block is %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../planner/planfile.cpp" line="+58"/>
        <source>not text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has host bits set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its status is not planned, active, reserved or deprecated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its VLAN is not a number from 1 to 4094</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its description is not text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+95"/>
        <source>the plan&apos;s used prefixes are not a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>used prefix %1 of the plan: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its name is not text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>its block: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its pinned is not true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is pinned but has no block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its reserved addresses are not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its cloud is not aws, azure or gcp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../planner/planimport.cpp" line="+120"/>
        <source>no prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; has no prefix length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; has host bits set; its network is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the status &quot;%1&quot; is not planned, active, reserved, deprecated or container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the VLAN &quot;%1&quot; is not an ID from 1 to 4094</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no column holds the prefixes (prefix or subnet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a quoted field is not closed before the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../planner/plantable.cpp" line="+104"/>
        <source>; %n segment placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; all %n segments placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; 1 of %n segments does not fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; %1 of %n segments do not fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../planner/segmentdetails.cpp" line="+134"/>
        <source>VLAN %1 is not 1 to 4094</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a negative number of reserved addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a cloud provider&apos;s reserved addresses apply to IPv4 subnets only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../planner/segmentplan.cpp" line="+64"/>
        <source>a /%1 is smaller than the cloud provider allows (/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 /64s; IPv6 holds no more than 2^64 (18446744073709551616)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+65"/>
        <source>the pinned block %1 is not in the parent %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pinned without a block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the pinned block %1 is smaller than the /%2 the segment needs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+92"/>
        <source>no such segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>host bits are set; the block is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not in the parent %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::prefixlists</name>
    <message>
        <location filename="../prefixlists/approximation.cpp" line="+203"/>
        <source>a list of IPv4 and IPv6 addresses needs at least two prefixes, one for each family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>merging %1 prefixes into at most %2 is too much work to do exactly; ask for fewer prefixes, or merge parts of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../prefixlists/listcomputation.cpp" line="+122"/>
        <source>%1 to %2 takes %3 prefixes, not one: a prefix starts at a multiple of its size, and this run does not. The smallest prefix that holds it, %4, would add %5 addresses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1 prefixes, %2 IPv4 and %3 IPv6 addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../prefixlists/listreader.cpp" line="+180"/>
        <source>a range runs within one family: %1 and %2 are not both IPv4 or both IPv6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the range ends at %1, before it starts at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+19"/>
        <location line="+14"/>
        <source>host bits set: read as its network %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
