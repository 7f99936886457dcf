<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ResultsOutput</name>
    <message>
        <location filename="../output/resultscommands.cpp" line="+96"/>
        <source>Written to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
</context>
<context>
    <name>corvane::app</name>
    <message>
        <location filename="../app/launch.cpp" line="+74"/>
        <source>the output could not be written: %1</source>
        <translation>die Ausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1; this start runs on its own</source>
        <translation>%1; dieser Start läuft eigenständig</translation>
    </message>
    <message>
        <location filename="../app/startarguments.cpp" line="+31"/>
        <source>Run &apos;%1 --help&apos; for the options and the names of the tools.</source>
        <translation>Für die Optionen und die Namen der Werkzeuge &apos;%1 --help&apos; aufrufen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tools (--tool NAME):</source>
        <translation>Werkzeuge (--tool NAME):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A program that runs already opens what a later start names and comes to the
front, and the later start ends, unless the settings allow several instances.
Exit status: 0 success, 2 wrong usage, 4 the output could not be written.
</source>
        <translation>Ein bereits laufendes Programm öffnet, was ein späterer Start nennt, und kommt in den
Vordergrund; der spätere Start endet, außer die Einstellungen erlauben mehrere Instanzen.
Exit-Status: 0 Erfolg, 2 falscher Aufruf, 4 die Ausgabe konnte nicht geschrieben werden.
</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a plain file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be opened as a plan: %2</source>
        <translation>%1 kann nicht als Plan geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Usage: %1 [--tool NAME]... [ADDRESS | PREFIX | PLAN]</source>
        <translation>Aufruf: %1 [--tool NAME]... [ADRESSE | PRÄFIX | PLAN]</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TCP/IP Corvane: subnets, addresses and address plans for IPv4 and IPv6 networks.</source>
        <translation>TCP/IP Corvane: Subnetze, Adressen und Adresspläne für IPv4- und IPv6-Netze.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und beendet sich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Zeigt die Version des Programms und beendet sich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the tool of this name (see Tools below); may be given more than once.</source>
        <translation>Öffnet das Werkzeug dieses Namens (siehe Werkzeuge unten); kann mehrfach angegeben werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADDRESS</source>
        <translation>ADRESSE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An IPv4 or IPv6 address or prefix, such as 10.0.0.0/8, 2001:db8::/32 or 192.168.1.7 255.255.255.0 (one argument or two), opened in the Classless Calculator.</source>
        <translation>Eine IPv4- oder IPv6-Adresse oder ein Präfix, etwa 10.0.0.0/8, 2001:db8::/32 oder 192.168.1.7 255.255.255.0 (ein Argument oder zwei), geöffnet im Klassenlosen Rechner.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PLAN</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A plan file saved by the Address Planner, opened in the planner.</source>
        <translation>Eine vom Adressplaner gespeicherte Plandatei, geöffnet im Planer.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>unknown tool &quot;%1&quot;; the tools are %2</source>
        <translation>unbekanntes Werkzeug &quot;%1&quot;; die Werkzeuge sind %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&quot;%1&quot; is not an address, a prefix or a plan file: %2</source>
        <translation>&quot;%1&quot; ist weder eine Adresse noch ein Präfix noch eine Plandatei: %2</translation>
    </message>
</context>
<context>
    <name>corvane::app::AboutWindow</name>
    <message>
        <location filename="../app/aboutwindow.cpp" line="+27"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> for Win95</source>
        <translation> für Win95</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TCP/IP Corvane chooses subnet masks, checks addresses against masks, plans class C VLSM blocks and converts numbers and MAC addresses for people who lay out IPv4 networks by hand.</source>
        <translation>TCP/IP Corvane wählt Subnetzmasken, prüft Adressen gegen Masken, plant VLSM-Blöcke der Klasse C und rechnet Zahlen und MAC-Adressen um – für alle, die IPv4-Netze von Hand planen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It sends and receives nothing over the network: every result is worked out on this computer and can be saved or printed.</source>
        <translation>Es sendet und empfängt nichts über das Netzwerk: Jedes Ergebnis wird auf diesem Computer berechnet und kann gespeichert oder gedruckt werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>corvane::app::Commands</name>
    <message>
        <location filename="../app/commands.cpp" line="+38"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to quit the application</source>
        <translation>Hier klicken, um das Programm zu beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP/IP &amp;Calculator</source>
        <translation>TCP/IP-&amp;Rechner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP/IP Calculator</source>
        <translation>TCP/IP-Rechner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to start the TCP/IP Calculator for validation of an IP address against a subnet mask</source>
        <translation>Hier klicken, um den TCP/IP-Rechner zu starten und eine IP-Adresse gegen eine Subnetzmaske zu prüfen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TCP/IP &amp;Subnetter</source>
        <translation>TCP/IP-&amp;Subnetter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP/IP Subnetter</source>
        <translation>TCP/IP-Subnetter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to start the TCP/IP Subnetter for calculating the right subnet mask to use for a given network address</source>
        <translation>Hier klicken, um den TCP/IP-Subnetter zu starten und die passende Subnetzmaske für eine Netzwerkadresse zu berechnen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Class C &amp;VLSM Assistant</source>
        <translation>&amp;VLSM-Assistent Klasse C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class C VLSM Assistant</source>
        <translation>VLSM-Assistent Klasse C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to calculate VLSM for up to 30 subnets for a Class C IP Address</source>
        <translation>Hier klicken, um VLSM für bis zu 30 Subnetze einer Klasse-C-Adresse zu berechnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;MAC Converter</source>
        <translation>&amp;MAC-Konverter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC Converter</source>
        <translation>MAC-Konverter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for the MAC address conversion utility</source>
        <translation>Hier klicken für das Werkzeug zur Umwandlung von MAC-Adressen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Bin/Dec/Hex</source>
        <translation>&amp;Bin/Dez/Hex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bin/Dec/Hex</source>
        <translation>Bin/Dez/Hex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for a Binary/Decimal/Hexadecimal Calculator</source>
        <translation>Hier klicken für einen Binär-/Dezimal-/Hexadezimalrechner</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Common &amp;Lists</source>
        <translation>Referenz&amp;listen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Common Lists</source>
        <translation>Referenzlisten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for commmon listings of TCP/UDP port numbers, TCP/IP Multicast addresses and ethernet MAC vendor codes</source>
        <translation>Hier klicken für Listen gängiger TCP/UDP-Portnummern, TCP/IP-Multicast-Adressen und Ethernet-MAC-Herstellercodes</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Look Up</source>
        <translation>Nachschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to look up a port, a service or the vendor of a MAC address in the system&apos;s databases</source>
        <translation>Hier klicken, um einen Port, einen Dienst oder den Hersteller einer MAC-Adresse in den Datenbanken des Systems nachzuschlagen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to save the results of the Subnetter and VLSM output to an ASCII file</source>
        <translation>Hier klicken, um die Ergebnisse von Subnetter und VLSM in einer ASCII-Datei zu speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print results</source>
        <translation>Ergebnisse drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to print the results of the Subnetter and VLSM output</source>
        <translation>Hier klicken, um die Ergebnisse von Subnetter und VLSM zu drucken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to details about the program</source>
        <translation>Hier klicken für Angaben zum Programm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help (Windows format)</source>
        <translation>&amp;Hilfe (Windows-Format)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for Windows Help</source>
        <translation>Hier klicken für die Windows-Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help (&amp;WWW format)</source>
        <translation>Hilfe (&amp;WWW-Format)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web help</source>
        <translation>Web-Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for help in HTML (web) format</source>
        <translation>Hier klicken für die Hilfe im HTML-(Web-)Format</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Show or hide the help text</source>
        <translation>Hilfetext ein- oder ausblenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here hide/show the help text area immediately below this button</source>
        <translation>Hier klicken, um den Hilfetextbereich direkt unter dieser Schaltfläche ein-/auszublenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Classless Calculator</source>
        <translation>Klassenloser Rechner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for the classless calculator: IPv4 and IPv6 prefixes, splitting into subnets and summarising</source>
        <translation>Hier klicken für den klassenlosen Rechner: IPv4- und IPv6-Präfixe, Aufteilen in Subnetze und Zusammenfassen</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Address Planner</source>
        <translation>Adressplaner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to plan named segments of any size inside an IPv4 or IPv6 block</source>
        <translation>Hier klicken, um benannte Segmente beliebiger Größe in einem IPv4- oder IPv6-Block zu planen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Prefix Lists</source>
        <translation>Präfixlisten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to merge, subtract, intersect and compare whole lists of IPv4 and IPv6 prefixes</source>
        <translation>Hier klicken, um ganze Listen von IPv4- und IPv6-Präfixen zu vereinigen, abzuziehen, zu schneiden und zu vergleichen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This Computer&apos;s &amp;Networks</source>
        <translation>&amp;Netzwerke dieses Computers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This Computer&apos;s Networks</source>
        <translation>Netzwerke dieses Computers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to see this computer&apos;s networks and fill a tool with one</source>
        <translation>Hier klicken, um die Netzwerke dieses Computers zu sehen und ein Werkzeug damit zu füllen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cascade</source>
        <translation>Überlappend</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tile &amp;Horizontally</source>
        <translation>&amp;Horizontal anordnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tile Horizontally</source>
        <translation>Horizontal anordnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tile &amp;Vertically</source>
        <translation>&amp;Vertikal anordnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tile Vertically</source>
        <translation>Vertikal anordnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Arrange</source>
        <translation>Symbole &amp;anordnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange</source>
        <translation>Symbole anordnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export as &amp;CSV...</source>
        <translation>Als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to export the results of the Subnetter and VLSM output as a table for a spreadsheet</source>
        <translation>Hier klicken, um die Ergebnisse von Subnetter und VLSM als Tabelle für eine Tabellenkalkulation zu exportieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to see the printout of the results before printing it</source>
        <translation>Hier klicken, um den Ausdruck der Ergebnisse vor dem Drucken anzusehen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export as P&amp;DF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to write the printout of the results into a PDF file</source>
        <translation>Hier klicken, um den Ausdruck der Ergebnisse in eine PDF-Datei zu schreiben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open Plan...</source>
        <translation>Plan ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Plan</source>
        <translation>Plan öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to open an address plan saved by the Address Planner</source>
        <translation>Hier klicken, um einen vom Adressplaner gespeicherten Adressplan zu öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Plan &amp;As...</source>
        <translation>Plan speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Plan As</source>
        <translation>Plan speichern unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to save the address plan under a new name</source>
        <translation>Hier klicken, um den Adressplan unter einem neuen Namen zu speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Import CSV into Plan...</source>
        <translation>CSV in Plan &amp;importieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import CSV into Plan</source>
        <translation>CSV in Plan importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to bring prefixes from a CSV file, such as a NetBox or phpIPAM export, into the Address Planner</source>
        <translation>Hier klicken, um Präfixe aus einer CSV-Datei, etwa einem NetBox- oder phpIPAM-Export, in den Adressplaner zu übernehmen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export Plan for &amp;NetBox...</source>
        <translation>Plan für &amp;NetBox exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Plan for NetBox</source>
        <translation>Plan für NetBox exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to write the address plan as a CSV file that NetBox&apos;s prefix import takes</source>
        <translation>Hier klicken, um den Adressplan als CSV-Datei zu schreiben, die der Präfix-Import von NetBox annimmt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Se&amp;ttings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to choose the language, the theme, what shows at start-up, the web browser and the rule for links in new plans</source>
        <translation>Hier klicken, um Sprache, Design, die Anzeige beim Start, den Webbrowser und die Regel für Links in neuen Plänen zu wählen</translation>
    </message>
</context>
<context>
    <name>corvane::app::GettingStartedWindow</name>
    <message>
        <location filename="../app/gettingstartedwindow.cpp" line="+28"/>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Welcome to the new TCP/IP Corvane for Win95</source>
        <translation>Willkommen beim neuen TCP/IP Corvane für Win95</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is the all new TCP/IP Corvane. To get started, click on one of the buttons on the above toolbar to start using that function. As you move your mouse around the toolbar buttons and active windows, the area immediately below the toolbar will display a brief description of what your mouse is pointing to. Dont forget to view the new web based help by clicking on the toolbar button that depicts a picture of a web. This will guide you through some of the functions of the program, as well as providing a handy quick TCP/IP tutorial for the new user.</source>
        <translation>Dies ist das völlig neue TCP/IP Corvane. Klicken Sie zum Einstieg auf eine der Schaltflächen der Symbolleiste oben, um die jeweilige Funktion zu nutzen. Wenn Sie die Maus über die Schaltflächen und aktiven Fenster bewegen, zeigt der Bereich direkt unter der Symbolleiste eine kurze Beschreibung dessen, worauf die Maus zeigt. Sehen Sie sich auch die neue Web-Hilfe an: Klicken Sie dazu auf die Schaltfläche mit dem Netz. Sie führt durch einige Funktionen des Programms und bietet Einsteigern eine kurze TCP/IP-Einführung.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This window will self destruct in</source>
        <translation>Dieses Fenster schließt sich in</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>seconds</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close This Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show at start-up</source>
        <translation>Beim Start zeigen</translation>
    </message>
</context>
<context>
    <name>corvane::app::MainWindow</name>
    <message>
        <location filename="../app/mainwindow.cpp" line="+54"/>
        <source>Welcome to the New TCP/IP Corvane</source>
        <translation>Willkommen beim neuen TCP/IP Corvane</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close This Window</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>corvane::app::PlanDocuments</name>
    <message>
        <location filename="../app/plandocuments.cpp" line="+84"/>
        <source>No plans yet</source>
        <translation>Noch keine Pläne</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
</context>
<context>
    <name>corvane::app::SettingsDialog</name>
    <message>
        <location filename="../app/settingsdialog.cpp" line="+27"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+14"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A new language takes effect when the program starts next.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Programmstart.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Theme:</source>
        <translation>&amp;Design:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow &amp;several instances of the program</source>
        <translation>&amp;Mehrere Instanzen des Programms erlauben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the splash window at start-&amp;up</source>
        <translation>Start&amp;bildschirm beim Programmstart zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;Getting Started at start-up</source>
        <translation>&amp;Erste Schritte beim Start zeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>none chosen</source>
        <translation>keiner gewählt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Browse...</source>
        <translation>Du&amp;rchsuchen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the web browser</source>
        <translation>Webbrowser wählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Web browser:</source>
        <translation>&amp;Webbrowser:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New &amp;plans give links of 2 hosts a /31 (RFC 3021)</source>
        <translation>Neue &amp;Pläne geben Links mit 2 Hosts ein /31 (RFC 3021)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Programs (*)</source>
        <translation>Programme (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The web browser must be a program file:</source>
        <translation>Der Webbrowser muss eine Programmdatei sein:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The web browser could not be kept:</source>
        <translation>Der Webbrowser konnte nicht übernommen werden:</translation>
    </message>
</context>
<context>
    <name>corvane::app::SingleInstance</name>
    <message>
        <location filename="../app/singleinstance.cpp" line="+45"/>
        <source>cannot take the lock %1</source>
        <translation>die Sperre %1 kann nicht gesetzt werden</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the running program cannot be reached: %1</source>
        <translation>das laufende Programm ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the running program did not answer</source>
        <translation>das laufende Programm hat nicht geantwortet</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot listen on %1: %2</source>
        <translation>kann nicht auf %1 lauschen: %2</translation>
    </message>
</context>
<context>
    <name>corvane::app::SplashWindow</name>
    <message>
        <location filename="../app/splashwindow.cpp" line="+37"/>
        <source> for Win95</source>
        <translation> für Win95</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subnet masks, address ranges, VLSM plans and conversions for IPv4 networks, worked out on your own desk.</source>
        <translation>Subnetzmasken, Adressbereiche, VLSM-Pläne und Umrechnungen für IPv4-Netze, berechnet am eigenen Schreibtisch.</translation>
    </message>
</context>
<context>
    <name>corvane::calculator::BinaryRuns</name>
    <message>
        <location filename="../calculator/binaryruns.cpp" line="+58"/>
        <source>network bits %1</source>
        <translation>Netzwerkbits %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>subnet bits %1</source>
        <translation>Subnetzbits %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>host bits %1</source>
        <translation>Hostbits %1</translation>
    </message>
</context>
<context>
    <name>corvane::calculator::CalculatorWindow</name>
    <message>
        <location filename="../calculator/calculatorwindow.cpp" line="+108"/>
        <source>Invalid Input - Enter Numerics Only</source>
        <translation>Ungültige Eingabe – nur Ziffern eingeben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TCP/IP Calculator</source>
        <translation>TCP/IP-Rechner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welcome to the TCP/IP Calculator</source>
        <translation>Willkommen beim TCP/IP-Rechner</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. Enter Calculator Options</source>
        <translation>1. Rechneroptionen wählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Address/Mask in Binary </source>
        <translation>Adresse/Maske binär zeigen </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click here to display the calculated address and mask in colour-coded binary</source>
        <translation>Hier klicken, um Adresse und Maske farbig in Binärform anzuzeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enable Subnet Zero</source>
        <translation>Subnetz Null zulassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click this field to enable subnet zero calculations</source>
        <translation>Dieses Feld anklicken, um mit Subnetz Null zu rechnen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>IP Address Reference</source>
        <translation>IP-Adressklassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This frame provides a handy reference for IP class address boundaries</source>
        <translation>Dieser Rahmen zeigt die Grenzen der IP-Adressklassen zum Nachschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Class A -&gt; 1.x.x.x to 126.x.x.x</source>
        <translation>1. Klasse A -&gt; 1.x.x.x bis 126.x.x.x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2. Class B -&gt; 128.0.x.x to 191.255.x.x</source>
        <translation>2. Klasse B -&gt; 128.0.x.x bis 191.255.x.x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Class C -&gt; 192.0.0.x to 223.255.255.x</source>
        <translation>3. Klasse C -&gt; 192.0.0.x bis 223.255.255.x</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2. Enter IP Address and Subnet Mask</source>
        <translation>2. IP-Adresse und Subnetzmaske eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet Mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter the TCP/IP Address in the top four (4) fields</source>
        <translation>Die TCP/IP-Adresse in die oberen vier (4) Felder eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the TCP/IP subnet mask in the bottom four (4) fields</source>
        <translation>Die TCP/IP-Subnetzmaske in die unteren vier (4) Felder eingeben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>IP Address, octet %1</source>
        <translation>IP-Adresse, Oktett %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet Mask, octet %1</source>
        <translation>Subnetzmaske, Oktett %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Validate Address</source>
        <translation>Adresse prüfen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to validate the IP address</source>
        <translation>Hier klicken, um die IP-Adresse zu prüfen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move the slider sideways to change the subnet mask you require</source>
        <translation>Den Schieberegler seitlich bewegen, um die gewünschte Subnetzmaske einzustellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address in Binary</source>
        <translation>Adresse binär</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mask in Binary</source>
        <translation>Maske binär</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Network in Red</source>
        <translation>Netz in Rot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subnet in Blue</source>
        <translation>Subnetz in Blau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Host in Yellow</source>
        <translation>Host in Gelb</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. IP Calculator Validation Results and Address Breakdown Details</source>
        <translation>3. Prüfergebnis und Aufschlüsselung der Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The IP validation results and address breakdown details are contained in this frame</source>
        <translation>Dieser Rahmen enthält das Prüfergebnis und die Aufschlüsselung der Adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address Valid with this mask</source>
        <translation>Adresse gültig mit dieser Maske</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Class of IP Address</source>
        <translation>Klasse der IP-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The class of IP address is shown in this field</source>
        <translation>Dieses Feld zeigt die Klasse der IP-Adresse</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Network </source>
        <translation>Netz </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The network component of the address is shown in this field</source>
        <translation>Dieses Feld zeigt den Netzanteil der Adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subnet </source>
        <translation>Subnetz </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The subnet component of the address is shown in this field</source>
        <translation>Dieses Feld zeigt den Subnetzanteil der Adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host </source>
        <translation>Host </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The host component of the IP address is shown in this field</source>
        <translation>Dieses Feld zeigt den Hostanteil der IP-Adresse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Network Address</source>
        <translation>Netzwerkadresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The full network address is shown in this field</source>
        <translation>Dieses Feld zeigt die vollständige Netzwerkadresse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Subnet Address</source>
        <translation>Subnetzadresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The full subnet address is shown in this field</source>
        <translation>Dieses Feld zeigt die vollständige Subnetzadresse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host Address</source>
        <translation>Hostadresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The full host address is shown in this field</source>
        <translation>Dieses Feld zeigt die vollständige Hostadresse</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>4. IP Address Subnet Details</source>
        <translation>4. Angaben zum Subnetz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The IP Address Subnet details are contained in this frame</source>
        <translation>Dieser Rahmen enthält die Subnetzangaben der IP-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP Address Subnet Details</source>
        <translation>Subnetzangaben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In Subnet Address Range</source>
        <translation>Bereich des Subnetzes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TO</source>
        <translation>BIS</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Broadcast Address</source>
        <translation>Broadcast-Adresse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to end the calculator</source>
        <translation>Hier klicken, um den Rechner zu beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear Input</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to clear the input fields</source>
        <translation>Hier klicken, um die Eingabefelder zu leeren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to clear all the fields</source>
        <translation>Hier klicken, um alle Felder zu leeren</translation>
    </message>
</context>
<context>
    <name>corvane::calculator::ResultPanels</name>
    <message>
        <location filename="../calculator/addresscheck.cpp" line="+24"/>
        <source>Please enter data in all fields</source>
        <translation>Bitte alle Felder ausfüllen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Address must start in range 1 to 223</source>
        <translation>Ungültige IP-Adresse – Grund: Die Adresse muss mit 1 bis 223 beginnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Address and/or mask fields must be between 0 and 255</source>
        <translation>Ungültige IP-Adresse – Grund: Adress- und Maskenfelder müssen zwischen 0 und 255 liegen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid IP Address - Reason: Address used for loopback</source>
        <translation>Ungültige IP-Adresse – Grund: Adresse ist für Loopback reserviert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect Subnet Mask - Reason: Class A subnet mask must start with 255</source>
        <translation>Falsche Subnetzmaske – Grund: Eine Subnetzmaske der Klasse A muss mit 255 beginnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect Subnet Mask- Reason: Class B subnet mask must start with 255.255.x.x</source>
        <translation>Falsche Subnetzmaske – Grund: Eine Subnetzmaske der Klasse B muss mit 255.255.x.x beginnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect Subnet Mask  - Reason: Class C subnet mask must start with 255.255.255.x</source>
        <translation>Falsche Subnetzmaske – Grund: Eine Subnetzmaske der Klasse C muss mit 255.255.255.x beginnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid subnet mask - Reason: Values can only be 0, 192, 224, 240, 248, 252 and 255. 128 and 254 can also be used by Class A and B addresses</source>
        <translation>Ungültige Subnetzmaske – Grund: Erlaubt sind nur 0, 192, 224, 240, 248, 252 und 255. Klasse-A- und -B-Adressen können auch 128 und 254 verwenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid mask - Reason: This program doesnt support host subnet masks</source>
        <translation>Ungültige Maske – Grund: Hostmasken werden von diesem Programm nicht unterstützt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Host all binary zeroes</source>
        <translation>Ungültige IP-Adresse – Grund: Hostanteil binär nur Nullen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Host address is all binary zeroes</source>
        <translation>Ungültige IP-Adresse – Grund: Hostadresse binär nur Nullen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Host is broadcast address</source>
        <translation>Ungültige IP-Adresse – Grund: Host ist die Broadcast-Adresse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Using Subnet Zero</source>
        <translation>Ungültige IP-Adresse – Grund: Subnetz Null wird verwendet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Using subnet zero</source>
        <translation>Ungültige IP-Adresse – Grund: Subnetz Null wird verwendet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Subnet is broadcast subnet</source>
        <translation>Ungültige IP-Adresse – Grund: Subnetz ist das Broadcast-Subnetz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>corvane::classless</name>
    <message>
        <location filename="../classless/prefixdetails.cpp" line="+38"/>
        <source>Reverse DNS zones</source>
        <translation>Reverse-DNS-Zonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 zones cover this /%2 exactly</source>
        <translation>%1 Zonen decken dieses /%2 genau ab</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The fewest reverse-DNS zones that together cover the prefix exactly</source>
        <translation>Die wenigsten Reverse-DNS-Zonen, die das Präfix zusammen genau abdecken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reverse DNS zone</source>
        <translation>Reverse-DNS-Zone</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the zone that holds this /</source>
        <translation>die Zone, die dieses / enthält</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (off the octet boundaries)</source>
        <translation> (nicht an Oktettgrenzen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (off the nibble boundaries)</source>
        <translation> (nicht an Nibble-Grenzen)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RFC 2317 delegation</source>
        <translation>Delegation nach RFC 2317</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name its /24&apos;s zone delegates it under</source>
        <translation>der Name, unter dem die Zone seines /24 es delegiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name under which the /24&apos;s zone delegates this block (RFC 2317: first address, &quot;/&quot;, prefix length)</source>
        <translation>Der Name, unter dem die Zone des /24 diesen Block delegiert (RFC 2317: erste Adresse, &quot;/&quot;, Präfixlänge)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RFC 4183 delegation</source>
        <translation>Delegation nach RFC 4183</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the same without a &quot;/&quot;</source>
        <translation>dasselbe ohne &quot;/&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The delegation name with &quot;-&quot; in place of &quot;/&quot; (RFC 4183)</source>
        <translation>Der Delegationsname mit &quot;-&quot; statt &quot;/&quot; (RFC 4183)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PTR name</source>
        <translation>PTR-Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of the address typed</source>
        <translation>der eingegebenen Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name under in-addr.arpa or ip6.arpa that holds the address&apos;s reverse record</source>
        <translation>Der Name unter in-addr.arpa oder ip6.arpa, der den Reverse-Eintrag der Adresse enthält</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Embedded IPv4</source>
        <translation>Eingebettete IPv4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Embedded IPv4 (%1)</source>
        <translation>Eingebettete IPv4 (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The IPv4 address inside the IPv6 address: NAT64, 6to4, mapped, compatible or Teredo</source>
        <translation>Die IPv4-Adresse in der IPv6-Adresse: NAT64, 6to4, mapped, compatible oder Teredo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EUI-64 MAC</source>
        <translation>EUI-64-MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>behind the modified EUI-64 interface identifier</source>
        <translation>hinter der modifizierten EUI-64-Interface-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The MAC address the interface identifier was made from (ff:fe in its middle, the universal/local bit inverted)</source>
        <translation>Die MAC-Adresse, aus der die Interface-ID gebildet wurde (ff:fe in der Mitte, U/L-Bit invertiert)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solicited-node group</source>
        <translation>Solicited-Node-Gruppe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of the address typed (RFC 4291)</source>
        <translation>der eingegebenen Adresse (RFC 4291)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The multicast group a host joins for the address: ff02::1:ff00:0/104 and its last 24 bits</source>
        <translation>Die Multicast-Gruppe, der ein Host für die Adresse beitritt: ff02::1:ff00:0/104 und ihre letzten 24 Bit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Global ID</source>
        <translation>Global ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>looks random, as RFC 4193 asks</source>
        <translation>wirkt zufällig, wie RFC 4193 es verlangt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The 40-bit global ID of the unique local prefix, which RFC 4193 asks to be random</source>
        <translation>Die 40 Bit lange Global ID des Unique-Local-Präfixes, die nach RFC 4193 zufällig sein soll</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>First subnets</source>
        <translation>Erste Subnetze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its first /64s</source>
        <translation>seine ersten /64</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first /64s of the prefix, one for each link</source>
        <translation>Die ersten /64 des Präfixes, eines je Link</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>network bits %1</source>
        <translation>Netzwerkbits %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>host bits %1</source>
        <translation>Hostbits %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expanded address</source>
        <translation>Ausgeschriebene Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expanded network</source>
        <translation>Ausgeschriebenes Netzwerk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prefix length</source>
        <translation>Präfixlänge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Netmask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wildcard mask</source>
        <translation>Wildcard-Maske</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broadcast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none in a /</source>
        <translation>keine in einem /</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (RFC 3021)</source>
        <translation> (RFC 3021)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last address</source>
        <translation>Letzte Adresse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IPv6 has no broadcast: every address counts</source>
        <translation>IPv6 hat keinen Broadcast: Jede Adresse zählt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a point-to-point link (RFC 3021)</source>
        <translation>eine Punkt-zu-Punkt-Verbindung (RFC 3021)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a single host</source>
        <translation>ein einzelner Host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First host</source>
        <translation>Erster Host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last host</source>
        <translation>Letzter Host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usable hosts</source>
        <translation>Nutzbare Hosts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Classful class</source>
        <translation>Klasse (classful)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for reference</source>
        <translation>zur Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
</context>
<context>
    <name>corvane::classless::ClasslessWindow</name>
    <message>
        <location filename="../classless/classlesswindow.cpp" line="+34"/>
        <source>Classless Calculator</source>
        <translation>Klassenloser Rechner</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Prefix or address:</source>
        <translation>Präfix oder Adresse:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>10.20.30.40/14   2001:db8::1/48</source>
        <translation>10.20.30.40/14   2001:db8::1/48</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type an IPv4 or IPv6 address, with a prefix length (/24), a netmask, a wildcard mask or a hexadecimal mask, or alone for a single host</source>
        <translation>Eine IPv4- oder IPv6-Adresse eingeben, mit Präfixlänge (/24), Netzmaske, Wildcard-Maske oder Hex-Maske, oder allein für einen einzelnen Host</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>How the input was read, or exactly what is wrong with it</source>
        <translation>Wie die Eingabe gelesen wurde, oder was genau daran falsch ist</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Results</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;plit</source>
        <translation>&amp;Aufteilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ummarise</source>
        <translation>&amp;Zusammenfassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;ange</source>
        <translation>Be&amp;reich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The prefix&apos;s results, its split into subnets, the summary of a list of prefixes, and an address range as prefixes</source>
        <translation>Die Ergebnisse des Präfixes, seine Aufteilung in Subnetze, die Zusammenfassung einer Präfixliste und ein Adressbereich als Präfixe</translation>
    </message>
</context>
<context>
    <name>corvane::classless::GeneratorBar</name>
    <message>
        <location filename="../classless/generatorbar.cpp" line="+23"/>
        <source>&amp;New ULA /48</source>
        <translation>&amp;Neue ULA /48</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New unique local /48</source>
        <translation>Neues Unique-Local-/48</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Makes a unique local /48 (fd00::/8 and 40 bits from the system&apos;s random source, RFC 4193) and shows its results</source>
        <translation>Erzeugt ein Unique-Local-/48 (fd00::/8 und 40 Bit aus der Zufallsquelle des Systems, RFC 4193) und zeigt seine Ergebnisse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Private IPv4 len&amp;gth:</source>
        <translation>Private &amp;Länge:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Private IPv4 network length</source>
        <translation>Länge des privaten IPv4-Netzes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The prefix length of the random private IPv4 network, 8 to 32</source>
        <translation>Die Präfixlänge des zufälligen privaten IPv4-Netzes, 8 bis 32</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Random networ&amp;k</source>
        <translation>Zufallsne&amp;tz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Random private IPv4 network</source>
        <translation>Zufälliges privates IPv4-Netz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draws a private IPv4 network of that length from 10.0.0.0/8, 172.16.0.0/12 and 192.168.0.0/16 (RFC 1918) and shows its results</source>
        <translation>Wählt ein privates IPv4-Netz dieser Länge aus 10.0.0.0/8, 172.16.0.0/12 und 192.168.0.0/16 (RFC 1918) und zeigt seine Ergebnisse</translation>
    </message>
</context>
<context>
    <name>corvane::classless::PrefixResultsTab</name>
    <message>
        <location filename="../classless/prefixresultstab.cpp" line="+52"/>
        <source>What the block is for, from the special-purpose address registries</source>
        <translation>Wofür der Block bestimmt ist, laut den Registern für Adressen mit besonderem Zweck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The class the address would have in classful addressing, shown for reference only</source>
        <translation>Die Klasse, die die Adresse bei klassenbasierter Adressierung hätte, nur zur Information</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The reverse-DNS zone that holds the prefix (in-addr.arpa or ip6.arpa)</source>
        <translation>Die Reverse-DNS-Zone, die das Präfix enthält (in-addr.arpa oder ip6.arpa)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The addresses a host can use: a /31 has two (RFC 3021), a /32 one; IPv6 counts them all</source>
        <translation>Die Adressen, die ein Host nutzen kann: ein /31 hat zwei (RFC 3021), ein /32 eine; IPv6 zählt alle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 of the prefix read above; select it or right-click it to copy it</source>
        <translation>%1 des oben gelesenen Präfixes; zum Kopieren markieren oder rechts anklicken</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Results of the prefix</source>
        <translation>Ergebnisse des Präfixes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The results of the prefix read above; select a value or right-click it to copy it</source>
        <translation>Die Ergebnisse des oben gelesenen Präfixes; einen Wert zum Kopieren markieren oder rechts anklicken</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The address typed, in binary: the network bits in red, the host bits in olive</source>
        <translation>Die eingegebene Adresse binär: Netzbits rot, Hostbits oliv</translation>
    </message>
</context>
<context>
    <name>corvane::classless::RangeTab</name>
    <message>
        <location filename="../classless/rangetab.cpp" line="+40"/>
        <source>Range:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>first - last</source>
        <translation>erste - letzte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a range of addresses as first - last; Enter turns it into prefixes</source>
        <translation>Einen Adressbereich als erste - letzte eingeben; Enter wandelt ihn in Präfixe um</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;To prefixes</source>
        <translation>In &amp;Präfixe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to find the fewest prefixes that cover exactly the range</source>
        <translation>Hier klicken, um die wenigsten Präfixe zu finden, die den Bereich genau abdecken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How many prefixes cover the range, or why it is not a range</source>
        <translation>Wie viele Präfixe den Bereich abdecken, oder warum er kein Bereich ist</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The prefixes that cover exactly the range, lowest first; right-click to copy them</source>
        <translation>Die Präfixe, die den Bereich genau abdecken, niedrigstes zuerst; zum Kopieren rechts klicken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prefixes of the range</source>
        <translation>Präfixe des Bereichs</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>prefixes</source>
        <translation>Präfixe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range %1:</source>
        <translation>Bereich %1:</translation>
    </message>
</context>
<context>
    <name>corvane::classless::SplitTab</name>
    <message>
        <location filename="../classless/splittab.cpp" line="+61"/>
        <source>Into subnets of prefix length</source>
        <translation>In Subnetze mit Präfixlänge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Into at least N subnets</source>
        <translation>In mindestens N Subnetze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into subnets of at least H hosts</source>
        <translation>In Subnetze mit mindestens H Hosts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose how to split the prefix: by the new prefix length, by the number of subnets, or by the hosts each subnet must hold</source>
        <translation>Wählen, wie das Präfix aufgeteilt wird: nach neuer Präfixlänge, nach Anzahl der Subnetze oder nach Hosts je Subnetz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>/30, 64 subnets or 500 hosts</source>
        <translation>/30, 64 Subnetze oder 500 Hosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The new prefix length, the number of subnets, or the hosts per subnet; Enter splits</source>
        <translation>Die neue Präfixlänge, die Anzahl der Subnetze oder die Hosts je Subnetz; Enter teilt auf</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Split</source>
        <translation>Au&amp;fteilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to split the prefix above into equal subnets</source>
        <translation>Hier klicken, um das Präfix oben in gleich große Subnetze aufzuteilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Split how</source>
        <translation>Aufteilungsart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Split value</source>
        <translation>Aufteilungswert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The number of subnets and their size, or why the split cannot be made</source>
        <translation>Anzahl und Größe der Subnetze, oder warum die Aufteilung nicht möglich ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The addresses and usable hosts of all the subnets together</source>
        <translation>Adressen und nutzbare Hosts aller Subnetze zusammen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Subnet that holds:</source>
        <translation>Subnetz mit:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an address</source>
        <translation>eine Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type an address to find the subnet that holds it; Enter goes there</source>
        <translation>Eine Adresse eingeben, um das Subnetz zu finden, das sie enthält; Enter springt dorthin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Go to</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to show and select the subnet that holds the address</source>
        <translation>Hier klicken, um das Subnetz mit der Adresse zu zeigen und zu markieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The subnet that holds the address, or why there is none</source>
        <translation>Das Subnetz mit der Adresse, oder warum es keines gibt</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The subnets of the split; Ctrl+C copies the selected rows, the right mouse button offers Copy and Copy All</source>
        <translation>Die Subnetze der Aufteilung; Strg+C kopiert die markierten Zeilen, die rechte Maustaste bietet Kopieren und Alles kopieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Subnets of the split</source>
        <translation>Subnetze der Aufteilung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt; Page</source>
        <translation>&lt; Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to show the previous page of subnets</source>
        <translation>Hier klicken, um die vorige Seite der Subnetze zu zeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The subnets shown on this page of a split too large for one</source>
        <translation>Die Subnetze auf dieser Seite einer Aufteilung, die für eine Seite zu groß ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page &gt;</source>
        <translation>Seite &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to show the next page of subnets</source>
        <translation>Hier klicken, um die nächste Seite der Subnetze zu zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to copy the selected subnets, one a line</source>
        <translation>Hier klicken, um die markierten Subnetze zu kopieren, eines je Zeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export as CSV...</source>
        <translation>Als CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to write every subnet of the split to a CSV file</source>
        <translation>Hier klicken, um alle Subnetze der Aufteilung in eine CSV-Datei zu schreiben</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Type a prefix to split in the field at the top first.</source>
        <translation>Zuerst oben ein Präfix zum Aufteilen eingeben.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Subnets %1 to %2</source>
        <translation>Subnetze %1 bis %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Split a prefix first.</source>
        <translation>Zuerst ein Präfix aufteilen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not in %2.</source>
        <translation>%1 liegt nicht in %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is in subnet %2, %3.</source>
        <translation>%1 liegt in Subnetz %2, %3.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 subnets are selected; a copy takes at most %2. Export as CSV writes them all.</source>
        <translation>%1 Subnetze sind markiert; kopiert werden höchstens %2. Der CSV-Export schreibt alle.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The split has %1 subnets; a copy takes at most %2. Export as CSV writes them all.</source>
        <translation>Die Aufteilung hat %1 Subnetze; kopiert werden höchstens %2. Der CSV-Export schreibt alle.</translation>
    </message>
</context>
<context>
    <name>corvane::classless::SplitTableModel</name>
    <message>
        <location filename="../classless/splittablemodel.cpp" line="+126"/>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First host</source>
        <translation>Erster Host</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last host</source>
        <translation>Letzter Host</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Broadcast</source>
        <translation>Broadcast</translation>
    </message>
</context>
<context>
    <name>corvane::classless::SplitTotals</name>
    <message>
        <location filename="../classless/splittext.cpp" line="+35"/>
        <source>In all: %1 %2, %3 usable %4</source>
        <translation>Insgesamt: %1 %2, %3 nutzbare %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hosts</source>
        <translation>Hosts</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The split has %1 subnets; a CSV file takes at most %2. Split a smaller prefix, or split this one into fewer subnets.</source>
        <translation>Die Aufteilung hat %1 Subnetze; eine CSV-Datei nimmt höchstens %2 auf. Ein kleineres Präfix aufteilen oder dieses in weniger Subnetze.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Input: </source>
        <translation>Eingabe: </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Subnet</source>
        <translation>Subnetz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First host</source>
        <translation>Erster Host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last host</source>
        <translation>Letzter Host</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Broadcast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>... and %1 more subnets (Export as CSV writes them all)</source>
        <translation>... und %1 weitere Subnetze (der CSV-Export schreibt alle)</translation>
    </message>
</context>
<context>
    <name>corvane::classless::Splitrequest</name>
    <message>
        <location filename="../classless/splitrequest.cpp" line="+23"/>
        <source>Type a number of subnets as digits.</source>
        <translation>Die Anzahl der Subnetze in Ziffern eingeben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a number of hosts as digits.</source>
        <translation>Die Anzahl der Hosts in Ziffern eingeben.</translation>
    </message>
</context>
<context>
    <name>corvane::classless::SummariseTab</name>
    <message>
        <location filename="../classless/summarisetab.cpp" line="+40"/>
        <source>Prefixes, addresses and ranges:</source>
        <translation>Präfixe, Adressen und Bereiche:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>10.0.0.0/24
10.0.1.0/24
10.0.2.0 - 10.0.3.255</source>
        <translation>10.0.0.0/24
10.0.1.0/24
10.0.2.0 - 10.0.3.255</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paste prefixes, addresses or ranges (first - last), one a line or separated by blanks or commas; IPv4 and IPv6 may be mixed</source>
        <translation>Präfixe, Adressen oder Bereiche (erste - letzte) einfügen, je Zeile eines oder durch Leerzeichen oder Kommas getrennt; IPv4 und IPv6 dürfen gemischt sein</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Covered exactly by:</source>
        <translation>Genau abgedeckt durch:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The fewest prefixes that cover exactly the addresses of the list; right-click to copy them</source>
        <translation>Die wenigsten Präfixe, die genau die Adressen der Liste abdecken; zum Kopieren rechts klicken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Summarise</source>
        <translation>Zusammen&amp;fassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to summarise the list into the fewest prefixes</source>
        <translation>Hier klicken, um die Liste zu möglichst wenigen Präfixen zusammenzufassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supernet:</source>
        <translation>Supernetz:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The one smallest prefix that holds the whole list (one per address family)</source>
        <translation>Das kleinste einzelne Präfix, das die ganze Liste enthält (eines je Adressfamilie)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What the summary did, or which items are not read and why</source>
        <translation>Was die Zusammenfassung ergab, oder welche Einträge nicht gelesen wurden und warum</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Type or paste the prefixes, addresses or ranges to summarise.</source>
        <translation>Die zusammenzufassenden Präfixe, Adressen oder Bereiche eingeben oder einfügen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 %2 read, covered exactly by %3 %4.</source>
        <translation>%1 %2 gelesen, genau abgedeckt durch %3 %4.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>prefixes</source>
        <translation>Präfixe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The supernet %1 also covers 1 address that is not in the list.</source>
        <translation>Das Supernetz %1 deckt auch 1 Adresse ab, die nicht in der Liste steht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The supernet %1 also covers %2 addresses that are not in the list.</source>
        <translation>Das Supernetz %1 deckt auch %2 Adressen ab, die nicht in der Liste stehen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Summary of the list:</source>
        <translation>Zusammenfassung der Liste:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supernet: </source>
        <translation>Supernetz: </translation>
    </message>
</context>
<context>
    <name>corvane::common::Copysupport</name>
    <message>
        <location filename="../common/copysupport.cpp" line="+141"/>
        <location line="+17"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Copy All</source>
        <translation>Alles kopieren</translation>
    </message>
</context>
<context>
    <name>corvane::common::MacAddressText</name>
    <message>
        <location filename="../common/macaddresstext.cpp" line="+48"/>
        <source>one digit</source>
        <translation>eine Ziffer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 digits</source>
        <translation>%1 Ziffern</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>A MAC address has %1 groups between &quot;%2&quot;; this text has %3.</source>
        <translation>Eine MAC-Adresse hat %1 Gruppen zwischen &quot;%2&quot;; dieser Text hat %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The group &quot;%1&quot; has %2; groups between &quot;%3&quot; have %4.</source>
        <translation>Die Gruppe &quot;%1&quot; hat %2; Gruppen zwischen &quot;%3&quot; haben %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Type a MAC address (00:00:0C:12:34:56) or its first six digits (00:00:0C).</source>
        <translation>Eine MAC-Adresse (00:00:0C:12:34:56) oder ihre ersten sechs Ziffern (00:00:0C) eingeben.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Character %1 (&quot;%2&quot;) is neither a hexadecimal digit nor a separator (&quot;:&quot;, &quot;-&quot; or &quot;.&quot;).</source>
        <translation>Zeichen %1 (&quot;%2&quot;) ist weder eine Hexadezimalziffer noch ein Trennzeichen (&quot;:&quot;, &quot;-&quot; oder &quot;.&quot;).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The text mixes the separators &quot;%1&quot; and &quot;%2&quot;; use one kind.</source>
        <translation>Der Text mischt die Trennzeichen &quot;%1&quot; und &quot;%2&quot;; nur eine Art verwenden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A separator must stand between two groups of digits.</source>
        <translation>Ein Trennzeichen muss zwischen zwei Zifferngruppen stehen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Only %1: a vendor prefix has at least six (00:00:0C), a MAC address twelve.</source>
        <translation>Nur %1: Ein Herstellerpräfix hat mindestens sechs (00:00:0C), eine MAC-Adresse zwölf.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: a MAC address has twelve.</source>
        <translation>%1: Eine MAC-Adresse hat zwölf.</translation>
    </message>
</context>
<context>
    <name>corvane::common::Paste</name>
    <message>
        <location filename="../common/entrytext.cpp" line="+52"/>
        <source>Cannot paste that here - an address is four numbers joined by dots, such as 192.168.1.0</source>
        <translation>Hier nicht einfügbar – eine Adresse besteht aus vier Zahlen mit Punkten, etwa 192.168.1.0</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot paste that here - a mask is four numbers joined by dots, or a prefix length from /0 to /32</source>
        <translation>Hier nicht einfügbar – eine Maske besteht aus vier Zahlen mit Punkten oder ist eine Präfixlänge von /0 bis /32</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Too many characters - this field takes at most %1</source>
        <translation>Zu viele Zeichen – dieses Feld nimmt höchstens %1 auf</translation>
    </message>
</context>
<context>
    <name>corvane::common::Unsavedchanges</name>
    <message>
        <location filename="../common/unsavedchanges.cpp" line="+28"/>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>corvane::converters</name>
    <message>
        <location filename="../converters/macipv6.cpp" line="+15"/>
        <source>IPv6: %1</source>
        <translation>IPv6: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Modified EUI-64 interface ID %1</source>
        <translation>Modifizierte EUI-64-Interface-ID %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SLAAC: %1</source>
        <translation>SLAAC: %1</translation>
    </message>
</context>
<context>
    <name>corvane::converters::BinDecHexWindow</name>
    <message>
        <location filename="../converters/bindechexwindow.cpp" line="+55"/>
        <source>BINARY</source>
        <translation>BINÄR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to calculate binary conversions</source>
        <translation>Hier klicken, um aus Binär umzurechnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a Binary number up to eight (8) digits in length</source>
        <translation>Eine Binärzahl mit bis zu acht (8) Stellen eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DECIMAL</source>
        <translation>DEZIMAL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to calculate decimal conversions</source>
        <translation>Hier klicken, um aus Dezimal umzurechnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a Decimal number from 0 to 255</source>
        <translation>Eine Dezimalzahl von 0 bis 255 eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to calculate hexadecimal conversions</source>
        <translation>Hier klicken, um aus Hexadezimal umzurechnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a Hexadecimal number from 0 to FF</source>
        <translation>Eine Hexadezimalzahl von 0 bis FF eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Binary number</source>
        <translation>Binärzahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decimal number</source>
        <translation>Dezimalzahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hexadecimal number</source>
        <translation>Hexadezimalzahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back One</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to remove the last number entered in the input field</source>
        <translation>Hier klicken, um die zuletzt eingegebene Ziffer im Eingabefeld zu entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to clear the contents of the bin/dec/hex input fields</source>
        <translation>Hier klicken, um die Bin/Dez/Hex-Eingabefelder zu leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to end the calculator</source>
        <translation>Hier klicken, um den Rechner zu beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to convert your inputted number to Binary/Decimal/Hex</source>
        <translation>Hier klicken, um die eingegebene Zahl in Binär/Dezimal/Hex umzurechnen</translation>
    </message>
</context>
<context>
    <name>corvane::converters::Fields</name>
    <message>
        <location filename="../converters/macconversion.cpp" line="+26"/>
        <location filename="../converters/numberconversion.cpp" line="+25"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please type in 12 characters</source>
        <translation>Bitte 12 Zeichen eingeben</translation>
    </message>
    <message>
        <location line="+97"/>
        <location filename="../converters/numberconversion.cpp" line="+160"/>
        <source>Please enter a hexidecimal number</source>
        <translation>Bitte eine Hexadezimalzahl eingeben</translation>
    </message>
    <message>
        <location filename="../converters/numberconversion.cpp" line="-146"/>
        <source>Binary number not entered</source>
        <translation>Keine Binärzahl eingegeben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Plese enter a decimal number between 0 and 255</source>
        <translation>Bitte eine Dezimalzahl zwischen 0 und 255 eingeben</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please enter data in any of the three fields</source>
        <translation>Bitte eines der drei Felder ausfüllen</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Binary number not entered. Please use 0 and 1&apos;s</source>
        <translation>Keine Binärzahl eingegeben. Bitte nur 0 und 1 verwenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter a numeric number</source>
        <translation>Bitte eine Zahl eingeben</translation>
    </message>
</context>
<context>
    <name>corvane::converters::MacConverterWindow</name>
    <message>
        <location filename="../converters/macconverterwindow.cpp" line="+75"/>
        <source>Mac Converter</source>
        <translation>MAC-Konverter</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Canonical Address</source>
        <translation>Kanonische Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to enter a canonical format mac address</source>
        <translation>Hier klicken, um eine MAC-Adresse im kanonischen Format einzugeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a Canonical (e.g. Ethernet) MAC Address here</source>
        <translation>Hier eine kanonische MAC-Adresse (z. B. Ethernet) eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NonCanonical Address</source>
        <translation>Nichtkanonische Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to enter a non-canonical format mac address</source>
        <translation>Hier klicken, um eine MAC-Adresse im nichtkanonischen Format einzugeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a Non-Canonical (e.g. Token Ring) MAC Address here</source>
        <translation>Hier eine nichtkanonische MAC-Adresse (z. B. Token Ring) eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canonical MAC address</source>
        <translation>Kanonische MAC-Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non-canonical MAC address</source>
        <translation>Nichtkanonische MAC-Adresse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Convert MAC</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to convert the MAC address entered to the other (Non) canonical format</source>
        <translation>Hier klicken, um die MAC-Adresse in das jeweils andere (nicht)kanonische Format umzurechnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back One</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here remove the last hexadecimal number entered</source>
        <translation>Hier klicken, um die zuletzt eingegebene Hexadezimalziffer zu entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to clear the input fields</source>
        <translation>Hier klicken, um die Eingabefelder zu leeren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to end the MAC address conversion utility</source>
        <translation>Hier klicken, um die MAC-Umrechnung zu beenden</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The vendor of the canonical address, from the IEEE registries or the built-in vendor list</source>
        <translation>Der Hersteller der kanonischen Adresse, aus den IEEE-Registern oder der eingebauten Herstellerliste</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>IPv6 link-local address</source>
        <translation>IPv6-Link-Local-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The IPv6 link-local address and modified EUI-64 interface identifier of the canonical address</source>
        <translation>Die IPv6-Link-Local-Adresse und die modifizierte EUI-64-Interface-ID der kanonischen Adresse</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>/&amp;64 prefix for SLAAC:</source>
        <translation>/&amp;64-Präfix für SLAAC:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter an IPv6 /64 prefix here to see the SLAAC address that the canonical address takes in it</source>
        <translation>Geben Sie hier ein IPv6-/64-Präfix ein, um die SLAAC-Adresse zu sehen, die die kanonische Adresse darin erhält</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SLAAC address</source>
        <translation>SLAAC-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address that stateless autoconfiguration forms from the prefix above and the canonical address</source>
        <translation>Die Adresse, die die zustandslose Autokonfiguration aus dem Präfix oben und der kanonischen Adresse bildet</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Vendor: looking up...</source>
        <translation>Hersteller: wird gesucht...</translation>
    </message>
</context>
<context>
    <name>corvane::help::HelpWindow</name>
    <message>
        <location filename="../help/helpwindow.cpp" line="+34"/>
        <source>TCP/IP Corvane Help</source>
        <translation>TCP/IP Corvane Hilfe</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>corvane::help::Helpcommands</name>
    <message>
        <location filename="../help/helpcommands.cpp" line="+43"/>
        <source>Programs (*)</source>
        <translation>Programme (*)</translation>
    </message>
</context>
<context>
    <name>corvane::help::HtmlHelp</name>
    <message>
        <location filename="../help/htmlhelp.cpp" line="+57"/>
        <source>I need to know where your Web browser is</source>
        <translation>Ich muss wissen, wo Ihr Webbrowser ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and what web browser you are using</source>
        <translation>und welchen Webbrowser Sie verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>Please select your preferred browser</source>
        <translation>Bitte den bevorzugten Browser auswählen</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Web browser not selected</source>
        <translation>Kein Webbrowser ausgewählt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a program</source>
        <translation>Bitte ein Programm auswählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The web browser could not be started:</source>
        <translation>Der Webbrowser konnte nicht gestartet werden:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file could not be written:</source>
        <translation>Die Einstellungsdatei konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The settings file could not be read:</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden:</translation>
    </message>
</context>
<context>
    <name>corvane::interfaces</name>
    <message>
        <location filename="../interfaces/interfacetable.cpp" line="+23"/>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware address</source>
        <translation>Hardwareadresse</translation>
    </message>
    <message>
        <location filename="../interfaces/networkinterfaces.cpp" line="+34"/>
        <source>loopback</source>
        <translation>Loopback</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>loopback, down</source>
        <translation>Loopback, inaktiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>up</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>down</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>this computer has no interface &quot;%1&quot;; it has %2</source>
        <translation>dieser Computer hat keine Schnittstelle &quot;%1&quot;; er hat %2</translation>
    </message>
</context>
<context>
    <name>corvane::interfaces::InterfacesWindow</name>
    <message>
        <location filename="../interfaces/interfaceswindow.cpp" line="+34"/>
        <location line="+136"/>
        <source>This Computer&apos;s Networks</source>
        <translation>Netzwerke dieses Computers</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>This computer&apos;s network interfaces with their addresses and prefixes</source>
        <translation>Die Netzwerkschnittstellen dieses Computers mit Adressen und Präfixen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Interfaces and their addresses:</source>
        <translation>&amp;Schnittstellen und ihre Adressen:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Interfaces and their addresses</source>
        <translation>Schnittstellen und ihre Adressen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose an address, then a tool to fill with it; Enter or a double click fills the Classless Calculator. Loopback and down interfaces are dimmed</source>
        <translation>Eine Adresse wählen, dann das Werkzeug, das sie erhält; Enter oder Doppelklick füllt den klassenlosen Rechner. Loopback- und inaktive Schnittstellen sind abgeblendet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Calculator</source>
        <translation>&amp;Rechner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fills the Calculator with the chosen IPv4 address and its subnet mask</source>
        <translation>Füllt den Rechner mit der gewählten IPv4-Adresse und ihrer Subnetzmaske</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lassless Calculator</source>
        <translation>&amp;Klassenloser Rechner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fills the Classless Calculator with the chosen address and its prefix length</source>
        <translation>Füllt den klassenlosen Rechner mit der gewählten Adresse und ihrer Präfixlänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address &amp;Planner</source>
        <translation>Adress&amp;planer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Makes the chosen address&apos;s prefix the Address Planner&apos;s parent prefix</source>
        <translation>Macht das Präfix der gewählten Adresse zum übergeordneten Präfix des Adressplaners</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reads this computer&apos;s interfaces again</source>
        <translation>Liest die Schnittstellen dieses Computers neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>This computer shows no network interfaces</source>
        <translation>Dieser Computer zeigt keine Netzwerkschnittstellen</translation>
    </message>
</context>
<context>
    <name>corvane::ip</name>
    <message>
        <location filename="../ip/embeddedipv4.cpp" line="+76"/>
        <source>%1 is an IPv4 prefix; a NAT64 prefix is IPv6</source>
        <translation>%1 ist ein IPv4-Präfix; ein NAT64-Präfix ist IPv6</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a NAT64 prefix is 32, 40, 48, 56, 64 or 96 bits long (RFC 6052), not %1: only those lengths place the IPv4 address on octet boundaries around bits 64 to 71, which stay zero</source>
        <translation>ein NAT64-Präfix ist 32, 40, 48, 56, 64 oder 96 Bit lang (RFC 6052), nicht %1: Nur diese Längen legen die IPv4-Adresse auf Oktettgrenzen um die Bits 64 bis 71, die null bleiben</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is not a global IPv4 address: the well-known prefix must not be used with it (RFC 6052 section 3.1)</source>
        <translation>%1 ist keine globale IPv4-Adresse: Das Well-Known-Präfix darf damit nicht verwendet werden (RFC 6052, Abschnitt 3.1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is not in %2</source>
        <translation>%1 liegt nicht in %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>bits 64 to 71 of %1 are not zero, as RFC 6052 asks of an address with an IPv4 address inside</source>
        <translation>die Bits 64 bis 71 von %1 sind nicht null, wie RFC 6052 es für eine Adresse mit eingebetteter IPv4-Adresse verlangt</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>cone NAT</source>
        <translation>Cone-NAT</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>restricted NAT</source>
        <translation>Restricted-NAT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>U bit set</source>
        <translation>U-Bit gesetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>G bit set</source>
        <translation>G-Bit gesetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>random bits %1</source>
        <translation>Zufallsbits %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>not a global IPv4 address: the well-known prefix must not carry it</source>
        <translation>keine globale IPv4-Adresse: Das Well-Known-Präfix darf sie nicht tragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT64 in %1</source>
        <translation>NAT64 in %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>6to4 (2002::/16)</source>
        <translation>6to4 (2002::/16)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the 6to4 router of %1</source>
        <translation>der 6to4-Router von %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4-mapped (::ffff:0:0/96)</source>
        <translation>IPv4-mapped (::ffff:0:0/96)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4-compatible (::/96)</source>
        <translation>IPv4-compatible (::/96)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deprecated by RFC 4291</source>
        <translation>veraltet laut RFC 4291</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Teredo client (2001::/32)</source>
        <translation>Teredo-Client (2001::/32)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>server %1, port %2, flags %3</source>
        <translation>Server %1, Port %2, Flags %3</translation>
    </message>
    <message>
        <location filename="../ip/interfaceid.cpp" line="+25"/>
        <source>&quot;%1&quot; is a MAC prefix; a MAC address has 12 hexadecimal digits</source>
        <translation>&quot;%1&quot; ist ein MAC-Präfix; eine MAC-Adresse hat 12 Hexadezimalziffern</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 is an IPv4 prefix; SLAAC needs an IPv6 /64</source>
        <translation>%1 ist ein IPv4-Präfix; SLAAC braucht ein IPv6-/64</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is a /%2; SLAAC forms addresses only in a /64 (RFC 4862)</source>
        <translation>%1 ist ein /%2; SLAAC bildet Adressen nur in einem /64 (RFC 4862)</translation>
    </message>
    <message>
        <location filename="../ip/prefixinput.cpp" line="+269"/>
        <source>type a mask or a prefix length, such as 255.255.255.0 or /24</source>
        <translation>eine Maske oder Präfixlänge eingeben, etwa 255.255.255.0 oder /24</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unexpected blank in %1</source>
        <translation>unerwartetes Leerzeichen in %1</translation>
    </message>
    <message>
        <location filename="../ip/uniquelocal.cpp" line="+63"/>
        <source>%1 is not a unique local prefix: those lie in fc00::/7</source>
        <translation>%1 ist kein Unique-Local-Präfix: Diese liegen in fc00::/7</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>fc00::/8 has no rules for its use yet: locally assigned prefixes lie in fd00::/8 (RFC 4193 section 3.1)</source>
        <translation>für fc00::/8 gibt es noch keine Nutzungsregeln: lokal vergebene Präfixe liegen in fd00::/8 (RFC 4193, Abschnitt 3.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a /%1 is more than one site&apos;s /48: its global ID is not whole</source>
        <translation>ein /%1 ist mehr als das /48 eines Standorts: seine Global ID ist nicht vollständig</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>all zero</source>
        <translation>nur Nullen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one digit repeated</source>
        <translation>eine wiederholte Ziffer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a run of digits</source>
        <translation>eine Ziffernfolge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a repeated pattern</source>
        <translation>ein wiederholtes Muster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mostly zeros</source>
        <translation>überwiegend Nullen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>only %1 different digits</source>
        <translation>nur %1 verschiedene Ziffern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its global ID %1 is %2, not random: RFC 4193 asks for 40 random bits, so that two sites&apos; prefixes do not clash when they are joined</source>
        <translation>seine Global ID %1 ist %2, nicht zufällig: RFC 4193 verlangt 40 Zufallsbits, damit die Präfixe zweier Standorte beim Zusammenlegen nicht kollidieren</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>a private IPv4 network is 8 to 32 bits long, not %1: the largest RFC 1918 block is 10.0.0.0/8</source>
        <translation>ein privates IPv4-Netz ist 8 bis 32 Bit lang, nicht %1: Der größte RFC-1918-Block ist 10.0.0.0/8</translation>
    </message>
    <message>
        <location filename="../ip/addresskind.cpp" line="+37"/>
        <source>This network</source>
        <translation>Dieses Netz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This host on this network</source>
        <translation>Dieser Host in diesem Netz</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Private (RFC 1918)</source>
        <translation>Privat (RFC 1918)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared address space (RFC 6598)</source>
        <translation>Gemeinsamer Adressraum (RFC 6598)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+38"/>
        <source>Loopback</source>
        <translation>Loopback</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+81"/>
        <source>Link-local</source>
        <translation>Link-Local</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>IETF protocol assignments</source>
        <translation>IETF-Protokollzuweisungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4 service continuity (RFC 7335)</source>
        <translation>IPv4-Service-Continuity (RFC 7335)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4 dummy address (RFC 7600)</source>
        <translation>IPv4-Dummy-Adresse (RFC 7600)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+45"/>
        <source>Port Control Protocol anycast (RFC 7723)</source>
        <translation>Port Control Protocol, Anycast (RFC 7723)</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+45"/>
        <source>TURN anycast (RFC 8155)</source>
        <translation>TURN-Anycast (RFC 8155)</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+2"/>
        <source>NAT64/DNS64 discovery (RFC 8880)</source>
        <translation>NAT64/DNS64-Erkennung (RFC 8880)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
        <source>AS112 (RFC 7535)</source>
        <translation>AS112 (RFC 7535)</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+44"/>
        <source>AMT (RFC 7450)</source>
        <translation>AMT (RFC 7450)</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Deprecated 6to4 relay anycast (RFC 7526)</source>
        <translation>Veraltetes 6to4-Relay-Anycast (RFC 7526)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6a44 relay anycast (RFC 6751)</source>
        <translation>6a44-Relay-Anycast (RFC 6751)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+48"/>
        <source>AS112 direct delegation (RFC 7534)</source>
        <translation>AS112, direkte Delegation (RFC 7534)</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Documentation (RFC 5737)</source>
        <translation>Dokumentation (RFC 5737)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Benchmarking (RFC 2544)</source>
        <translation>Benchmarking (RFC 2544)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+50"/>
        <source>Multicast</source>
        <translation>Multicast</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limited broadcast</source>
        <translation>Limited Broadcast</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unspecified</source>
        <translation>Unspezifiziert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4-mapped</source>
        <translation>IPv4-mapped</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4/IPv6 translation (RFC 6052)</source>
        <translation>IPv4/IPv6-Übersetzung (RFC 6052)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local-use IPv4/IPv6 translation (RFC 8215)</source>
        <translation>Lokale IPv4/IPv6-Übersetzung (RFC 8215)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discard-only (RFC 6666)</source>
        <translation>Nur zum Verwerfen (RFC 6666)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dummy IPv6 prefix (RFC 9780)</source>
        <translation>Dummy-IPv6-Präfix (RFC 9780)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Global unicast</source>
        <translation>Global Unicast</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IETF protocol assignments (RFC 2928)</source>
        <translation>IETF-Protokollzuweisungen (RFC 2928)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teredo</source>
        <translation>Teredo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DNS-SD service registration anycast (RFC 9665)</source>
        <translation>DNS-SD-Dienstregistrierung, Anycast (RFC 9665)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Benchmarking (RFC 5180)</source>
        <translation>Benchmarking (RFC 5180)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deprecated, formerly ORCHID (RFC 4843)</source>
        <translation>Veraltet, früher ORCHID (RFC 4843)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ORCHIDv2 (RFC 7343)</source>
        <translation>ORCHIDv2 (RFC 7343)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drone remote ID entity tags (RFC 9374)</source>
        <translation>Drohnen-Remote-ID-Entity-Tags (RFC 9374)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Segment routing SIDs (RFC 9602)</source>
        <translation>Segment-Routing-SIDs (RFC 9602)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Documentation (RFC 3849)</source>
        <translation>Dokumentation (RFC 3849)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Documentation (RFC 9637)</source>
        <translation>Dokumentation (RFC 9637)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6to4</source>
        <translation>6to4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique local (RFC 4193)</source>
        <translation>Unique Local (RFC 4193)</translation>
    </message>
</context>
<context>
    <name>corvane::ip::AddressReading</name>
    <message>
        <location filename="../ip/addressparsing.cpp" line="+47"/>
        <source>octet %1</source>
        <translation>Oktett %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> is empty</source>
        <translation> ist leer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> is not a decimal number</source>
        <translation> ist keine Dezimalzahl</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> has a leading zero, which some tools read as octal; write it without</source>
        <translation> hat eine führende Null, die manche Werkzeuge als oktal lesen; ohne sie schreiben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> is </source>
        <translation> ist </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, over 255</source>
        <translation>, über 255</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the IPv4 part </source>
        <translation>der IPv4-Teil </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> can only stand for the last 32 bits, at the end</source>
        <translation> kann nur für die letzten 32 Bit stehen, am Ende</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>in the IPv4 part </source>
        <translation>im IPv4-Teil </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>group %1 is empty</source>
        <translation>Gruppe %1 ist leer</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>group %1 </source>
        <translation>Gruppe %1 </translation>
    </message>
    <message>
        <location line="-6"/>
        <source> is not a hex digit</source>
        <translation> ist keine Hexziffer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> has more than 4 hex digits</source>
        <translation> hat mehr als 4 Hexziffern</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+22"/>
        <source>the address is empty</source>
        <translation>die Adresse ist leer</translation>
    </message>
    <message>
        <location line="-18"/>
        <source> has %1 %2; an IPv4 address has 4 (shorthand is not read)</source>
        <translation> hat %1 %2; eine IPv4-Adresse hat 4 (Kurzschreibweisen werden nicht gelesen)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>octet</source>
        <translation>Oktett</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>octets</source>
        <translation>Oktette</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the zone id </source>
        <translation>die Zonen-ID </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> names a link, not part of an address; leave it out</source>
        <translation> benennt einen Link, keinen Teil einer Adresse; bitte weglassen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;:::&quot; is not an IPv6 separator</source>
        <translation>&quot;:::&quot; ist kein IPv6-Trennzeichen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;::&quot; appears more than once; it may stand for one run of zero groups only</source>
        <translation>&quot;::&quot; kommt mehrmals vor; es darf nur für eine Folge von Nullgruppen stehen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a single &quot;:&quot; at the start; a leading run of zero groups is written &quot;::&quot;</source>
        <translation>ein einzelnes &quot;:&quot; am Anfang; führende Nullgruppen werden &quot;::&quot; geschrieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a single &quot;:&quot; at the end; a trailing run of zero groups is written &quot;::&quot;</source>
        <translation>ein einzelnes &quot;:&quot; am Ende; abschließende Nullgruppen werden &quot;::&quot; geschrieben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has %2 groups; an IPv6 address has 8, or &quot;::&quot; for a run of zero groups</source>
        <translation>%1 hat %2 Gruppen; eine IPv6-Adresse hat 8, oder &quot;::&quot; für eine Folge von Nullgruppen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 has %2 groups besides &quot;::&quot;, which stands for at least one; at most 7 may be written with it</source>
        <translation>%1 hat %2 Gruppen neben &quot;::&quot;, das für mindestens eine steht; damit sind höchstens 7 erlaubt</translation>
    </message>
</context>
<context>
    <name>corvane::ip::KindInfo</name>
    <message>
        <location filename="../ip/addresskind.cpp" line="+10"/>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reserved by the IETF</source>
        <translation>Von der IETF reserviert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>, with special blocks inside</source>
        <translation>, mit besonderen Blöcken darin</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Several kinds</source>
        <translation>Mehrere Arten</translation>
    </message>
</context>
<context>
    <name>corvane::ip::PrefixReading</name>
    <message>
        <location filename="../ip/prefixinput.cpp" line="-205"/>
        <source>a single host, </source>
        <translation>ein einzelner Host, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>network </source>
        <translation>Netzwerk </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>host </source>
        <translation>Host </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> in network </source>
        <translation> im Netzwerk </translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+58"/>
        <source>prefix length </source>
        <translation>Präfixlänge </translation>
    </message>
    <message>
        <location line="-57"/>
        <source> is over 32, the most for IPv4</source>
        <translation> ist über 32, dem Höchstwert für IPv4</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>hex mask </source>
        <translation>Hex-Maske </translation>
    </message>
    <message>
        <location line="-7"/>
        <source> is not a hex digit</source>
        <translation> ist keine Hexziffer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> has %1 hex digits; a hex mask has exactly 8, as in 0xfffc0000</source>
        <translation> hat %1 Hexziffern; eine Hex-Maske hat genau 8, wie in 0xfffc0000</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>in the mask, </source>
        <translation>in der Maske, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mask </source>
        <translation>Maske </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> is not a prefix length (0 to 32) or a mask</source>
        <translation> ist weder eine Präfixlänge (0 bis 32) noch eine Maske</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> is not a mask (dotted, or eight hex digits after 0x)</source>
        <translation> ist keine Maske (mit Punkten, oder acht Hexziffern nach 0x)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>read </source>
        <translation>gelesen </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> as a wildcard mask: netmask </source>
        <translation> als Wildcard-Maske: Netzmaske </translation>
    </message>
    <message>
        <location line="+4"/>
        <source> is netmask </source>
        <translation> ist Netzmaske </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (read as a netmask; as a wildcard mask it would be /%1)</source>
        <translation> (als Netzmaske gelesen; als Wildcard-Maske wäre es /%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>an IPv6 prefix takes a length after &quot;/&quot; (0 to 128), not </source>
        <translation>ein IPv6-Präfix braucht eine Länge nach &quot;/&quot; (0 bis 128), nicht </translation>
    </message>
    <message>
        <location line="+4"/>
        <source> is over 128, the most for IPv6</source>
        <translation> ist über 128, dem Höchstwert für IPv6</translation>
    </message>
    <message>
        <location line="+35"/>
        <source> is not contiguous: bit %1 (in octet %2) is %3, but bit %4 before it is %5; </source>
        <translation> ist nicht zusammenhängend: Bit %1 (in Oktett %2) ist %3, aber Bit %4 davor ist %5; </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a netmask is ones, then zeros</source>
        <translation>eine Netzmaske besteht aus Einsen, dann Nullen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a wildcard mask is zeros, then ones</source>
        <translation>eine Wildcard-Maske besteht aus Nullen, dann Einsen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>type an address, with a prefix length or a mask for a network</source>
        <translation>eine Adresse eingeben, mit Präfixlänge oder Maske für ein Netzwerk</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>more than one &quot;/&quot;</source>
        <translation>mehr als ein &quot;/&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+60"/>
        <source>nothing after &quot;/&quot;; give a prefix length</source>
        <translation>nichts nach &quot;/&quot;; eine Präfixlänge angeben</translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+10"/>
        <source>unexpected </source>
        <translation>unerwartet: </translation>
    </message>
    <message>
        <location line="-9"/>
        <source> after </source>
        <translation> nach </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no address before &quot;/&quot;</source>
        <translation>keine Adresse vor &quot;/&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected blank inside the address </source>
        <translation>unerwartetes Leerzeichen in der Adresse </translation>
    </message>
    <message>
        <location line="+5"/>
        <source> after the mask</source>
        <translation> nach der Maske</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a prefix length is written after &quot;/&quot;: </source>
        <translation>eine Präfixlänge steht nach &quot;/&quot;: </translation>
    </message>
</context>
<context>
    <name>corvane::ip::SubnetSplit</name>
    <message>
        <location filename="../ip/subnetsplit.cpp" line="+54"/>
        <source> split into /</source>
        <translation> aufgeteilt in /</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+42"/>
        <source>subnet</source>
        <translation>Subnetz</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+42"/>
        <source>subnets</source>
        <translation>Subnetze</translation>
    </message>
    <message>
        <location line="-41"/>
        <source> of </source>
        <translation> mit </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+57"/>
        <source>usable host</source>
        <translation>nutzbarer Host</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <source>usable hosts</source>
        <translation>nutzbare Hosts</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+2"/>
        <source> each</source>
        <translation> je</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the new prefix length %1 is shorter than the /%2 being split</source>
        <translation>die neue Präfixlänge %1 ist kürzer als das aufzuteilende /%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the new prefix length %1 is over %2, the most for %3</source>
        <translation>die neue Präfixlänge %1 ist über %2, dem Höchstwert für %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ask for at least 1 subnet</source>
        <translation>mindestens 1 Subnetz anfordern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a /%1 holds at most %2 (of /%3), not %4</source>
        <translation>ein /%1 fasst höchstens %2 (/%3), nicht %4</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>ask for at least 1 host</source>
        <translation>mindestens 1 Host anfordern</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a /%1 holds at most %2, not %3</source>
        <translation>ein /%1 fasst höchstens %2, nicht %3</translation>
    </message>
</context>
<context>
    <name>corvane::ip::Summary</name>
    <message>
        <location filename="../ip/aggregation.cpp" line="+155"/>
        <source>a range is written first - last</source>
        <translation>ein Bereich wird als erste - letzte geschrieben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>more than one &quot;-&quot; in </source>
        <translation>mehr als ein &quot;-&quot; in </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>first address: </source>
        <translation>erste Adresse: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>last address: </source>
        <translation>letzte Adresse: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the range runs from an %1 address to an %2 one</source>
        <translation>der Bereich reicht von einer %1- zu einer %2-Adresse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the range ends at %1, before it starts at %2</source>
        <translation>der Bereich endet bei %1, bevor er bei %2 beginnt</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>item %1 </source>
        <translation>Eintrag %1 </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>reads as the netmask of </source>
        <translation>liest sich als Netzmaske von </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; write </source>
        <translation>; schreiben Sie </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, or part two hosts with a comma or a line break</source>
        <translation>, oder trennen Sie zwei Hosts mit Komma oder Zeilenumbruch</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>host bits are set; the network is </source>
        <translation>Hostbits sind gesetzt; das Netzwerk ist </translation>
    </message>
</context>
<context>
    <name>corvane::lists::CommonListsWindow</name>
    <message>
        <location filename="../lists/commonlistswindow.cpp" line="+46"/>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 matches</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Common Lists</source>
        <translation>Referenzlisten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click any of the 3 bottons to the right to display the related information</source>
        <translation>Eine der 3 Schaltflächen rechts anklicken, um die zugehörige Liste anzuzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>Search the list</source>
        <translation>Liste durchsuchen</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Type here to show only the lines of the list that hold the text; Esc shows the whole list again</source>
        <translation>Hier tippen, um nur die Zeilen mit diesem Text zu zeigen; Esc zeigt wieder die ganze Liste</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Common Ethernet MAC Vendor Codes</source>
        <translation>Ethernet-MAC-Herstellercodes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to display common ethernet mac vendor codes</source>
        <translation>Hier klicken, um gängige Ethernet-MAC-Herstellercodes anzuzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Common TCP/UDP Port Numbers</source>
        <translation>Gängige TCP/UDP-Portnummern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to display common TCP/UDP port numbers</source>
        <translation>Hier klicken, um gängige TCP/UDP-Portnummern anzuzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP/IP Multicast Addresses</source>
        <translation>TCP/IP-Multicast-Adressen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to display common TCP/IP Multicast addresses</source>
        <translation>Hier klicken, um gängige TCP/IP-Multicast-Adressen anzuzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to clear the list below</source>
        <translation>Hier klicken, um die Liste unten zu leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to end the common list utility</source>
        <translation>Hier klicken, um die Referenzlisten zu beenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Common list entries</source>
        <translation>Einträge der Referenzlisten</translation>
    </message>
</context>
<context>
    <name>corvane::lists::Commonlists</name>
    <message>
        <location filename="../lists/commonlists.cpp" line="+77"/>
        <source>Port Numbers not shown are unassigned</source>
        <translation>Nicht aufgeführte Portnummern sind nicht vergeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This list is by no means complete!!</source>
        <translation>Diese Liste ist keineswegs vollständig!!</translation>
    </message>
</context>
<context>
    <name>corvane::lists::DatabaseFile</name>
    <message>
        <location filename="../lists/databasefile.cpp" line="+19"/>
        <source>%1 is missing; package %2 provides it.</source>
        <translation>%1 fehlt; das Paket %2 stellt sie bereit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>%1 cannot be read (%2); package %3 provides it.</source>
        <translation>%1 ist nicht lesbar (%2); das Paket %3 stellt sie bereit.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is damaged: none of its lines could be read; package %2 provides it.</source>
        <translation>%1 ist beschädigt: keine Zeile war lesbar; das Paket %2 stellt sie bereit.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: 1 malformed line skipped.</source>
        <translation>%1: 1 fehlerhafte Zeile übersprungen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 malformed lines skipped.</source>
        <translation>%1: %2 fehlerhafte Zeilen übersprungen.</translation>
    </message>
</context>
<context>
    <name>corvane::lists::LookupWindow</name>
    <message>
        <location filename="../lists/lookupwindow.cpp" line="+44"/>
        <location line="+23"/>
        <location line="+8"/>
        <source>Look Up</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>&amp;Port or service:</source>
        <translation>&amp;Port oder Dienst:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>443, https, 8080/tcp</source>
        <translation>443, https, 8080/tcp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a port number, a port with its protocol or a service name, then press Enter</source>
        <translation>Eine Portnummer, einen Port mit Protokoll oder einen Dienstnamen eingeben, dann Enter drücken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click here to look the port or service up in the system&apos;s services database</source>
        <translation>Hier klicken, um den Port oder Dienst in der Dienstedatenbank des Systems nachzuschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;MAC address or OUI:</source>
        <translation>&amp;MAC-Adresse oder OUI:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>00:00:0C, 0000.0c12.3456</source>
        <translation>00:00:0C, 0000.0c12.3456</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a MAC address or its first six digits in any common form, then press Enter</source>
        <translation>Eine MAC-Adresse oder ihre ersten sechs Ziffern in üblicher Form eingeben, dann Enter drücken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click here to look the vendor up in the IEEE registries</source>
        <translation>Hier klicken, um den Hersteller in den IEEE-Registern nachzuschlagen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ports and services from /etc/services; MAC vendors from the IEEE registries of package ieee-data, else from the built-in list.</source>
        <translation>Ports und Dienste aus /etc/services; MAC-Hersteller aus den IEEE-Registern des Pakets ieee-data, sonst aus der eingebauten Liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to end the look-up utility</source>
        <translation>Hier klicken, um das Nachschlagen zu beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look up port or service</source>
        <translation>Port oder Dienst nachschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look up MAC vendor</source>
        <translation>MAC-Hersteller nachschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+9"/>
        <source>Looking up...</source>
        <translation>Suche läuft...</translation>
    </message>
</context>
<context>
    <name>corvane::lists::RegistryFile</name>
    <message>
        <location filename="../lists/ieeeregistry.cpp" line="+199"/>
        <source>The IEEE registries are missing from %1; package %2 provides them.</source>
        <translation>Die IEEE-Register fehlen in %1; das Paket %2 stellt sie bereit.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>IEEE registry (%1)</source>
        <translation>IEEE-Register (%1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>built-in list</source>
        <translation>eingebaute Liste</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>No vendor known for %1.</source>
        <translation>Kein Hersteller für %1 bekannt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Source: </source>
        <translation>Quelle: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Built-in list: </source>
        <translation>Eingebaute Liste: </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vendor: %1 (%2)</source>
        <translation>Hersteller: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>corvane::lists::ServiceEntry</name>
    <message>
        <location filename="../lists/servicesdatabase.cpp" line="+125"/>
        <source>Type a port number (443), a port and protocol (8080/tcp) or a service name (https).</source>
        <translation>Eine Portnummer (443), Port und Protokoll (8080/tcp) oder einen Dienstnamen (https) eingeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type one protocol after the &quot;/&quot;, as in 8080/tcp.</source>
        <translation>Ein Protokoll nach dem &quot;/&quot; eingeben, wie in 8080/tcp.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type one port or name, without blanks.</source>
        <translation>Einen Port oder Namen ohne Leerzeichen eingeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port numbers run from 0 to 65535.</source>
        <translation>Portnummern reichen von 0 bis 65535.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>  aliases: </source>
        <translation>  Aliasse: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No service for %1 in %2.</source>
        <translation>Kein Dienst für %1 in %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Built-in list: </source>
        <translation>Eingebaute Liste: </translation>
    </message>
</context>
<context>
    <name>corvane::output::Placement</name>
    <message>
        <location filename="../output/resultslayout.cpp" line="+92"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>current active window</source>
        <translation>im Vordergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The </source>
        <translation>Fenster </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> does not support the </source>
        <translation> unterstützt die Option </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> option</source>
        <translation> nicht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing to Write</source>
        <translation>Nichts zu schreiben</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>Oops</source>
        <translation>Hoppla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nothing to Print</source>
        <translation>Nichts zu drucken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File Successfully Written</source>
        <translation>Datei erfolgreich geschrieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Print OK</source>
        <translation>Druck OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Results Successfully Printed</source>
        <translation>Ergebnisse erfolgreich gedruckt</translation>
    </message>
</context>
<context>
    <name>corvane::output::Resultsprinter</name>
    <message>
        <location filename="../output/resultsprinter.cpp" line="+73"/>
        <source>the file </source>
        <translation>der Datei </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the printer </source>
        <translation>dem Drucker </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer</source>
        <translation>dem Drucker</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Printing could not start on </source>
        <translation>Der Druck konnte nicht beginnen auf </translation>
    </message>
    <message>
        <location line="-29"/>
        <source>A new page could not be started on </source>
        <translation>Keine neue Seite möglich auf </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The document could not be finished on </source>
        <translation>Das Dokument konnte nicht abgeschlossen werden auf </translation>
    </message>
</context>
<context>
    <name>corvane::output::TestPrinter</name>
    <message>
        <location filename="../output/resultscommands.cpp" line="+47"/>
        <source>The results could not be printed.</source>
        <translation>Die Ergebnisse konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Print Preview - </source>
        <translation>Druckvorschau - </translation>
    </message>
</context>
<context>
    <name>corvane::output::WriteResult</name>
    <message>
        <location filename="../output/resultsfile.cpp" line="+32"/>
        <source>A folder of that name exists.</source>
        <translation>Ein Ordner dieses Namens existiert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>The folder </source>
        <translation>Der Ordner </translation>
    </message>
    <message>
        <location line="-2"/>
        <source> does not exist.</source>
        <translation> existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> cannot be written to.</source>
        <translation> ist nicht beschreibbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The results could not be written to the file</source>
        <translation>Die Ergebnisse konnten nicht in die Datei geschrieben werden</translation>
    </message>
</context>
<context>
    <name>corvane::planner</name>
    <message>
        <location filename="../planner/planbartext.cpp" line="+23"/>
        <source>segment %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in use %1</source>
        <translation>belegt %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>free %1</source>
        <translation>frei %1</translation>
    </message>
    <message>
        <location filename="../planner/rowplan.cpp" line="+55"/>
        <source>block: %1</source>
        <translation>Block: %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the block %1 overlaps %2</source>
        <translation>der Block %1 überlappt %2</translation>
    </message>
</context>
<context>
    <name>corvane::planner::Conflicts</name>
    <message>
        <location filename="../planner/conflicts.cpp" line="+62"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 and %2 are the same prefix</source>
        <translation>%1 und %2 sind dasselbe Präfix</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds %2</source>
        <translation>%1 enthält %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is outside the parent %2</source>
        <translation>%1 liegt außerhalb des übergeordneten %2</translation>
    </message>
</context>
<context>
    <name>corvane::planner::FreeSpace</name>
    <message>
        <location filename="../planner/freespace.cpp" line="+177"/>
        <source>%1 × /%2</source>
        <translation>%1 × /%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>a /%1 does not fit in %2</source>
        <translation>ein /%1 passt nicht in %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no free /%1: nothing in %2 is free</source>
        <translation>kein freies /%1: in %2 ist nichts frei</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n free /%1 asked for, %2 free; the largest free block is %3</source>
        <translation>
            <numerusform>%n freies /%1 verlangt, %2 frei; der größte freie Block ist %3</numerusform>
            <numerusform>%n freie /%1 verlangt, %2 frei; der größte freie Block ist %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::planner::FreeSpacePanel</name>
    <message>
        <location filename="../planner/freespacepanel.cpp" line="+45"/>
        <source>Free space</source>
        <translation>Freier Platz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What is left of the parent prefix, and where new blocks could go</source>
        <translation>Was vom übergeordneten Präfix übrig ist und wohin neue Blöcke passen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The free blocks as the fewest prefixes, counted per prefix length</source>
        <translation>Die freien Blöcke als möglichst wenige Präfixe, gezählt je Präfixlänge</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose a prefix length: how many free blocks of it are left, and the length that Find looks for</source>
        <translation>Eine Präfixlänge wählen: wie viele freie Blöcke davon übrig sind, und die Länge, nach der Suchen sucht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prefix length</source>
        <translation>Präfixlänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How many blocks of the chosen length could still be taken</source>
        <translation>Wie viele Blöcke der gewählten Länge noch vergeben werden können</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Len&amp;gth:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How many free blocks of the chosen length to find</source>
        <translation>Wie viele freie Blöcke der gewählten Länge gesucht werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of blocks</source>
        <translation>Anzahl Blöcke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First fit takes the lowest free addresses; best fit takes the smallest gap that holds the block</source>
        <translation>First Fit nimmt die niedrigsten freien Adressen; Best Fit nimmt die kleinste Lücke, die den Block fasst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First fit</source>
        <translation>First Fit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best fit</source>
        <translation>Best Fit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fin&amp;d</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to find that many free blocks of the chosen length</source>
        <translation>Hier klicken, um so viele freie Blöcke der gewählten Länge zu suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num&amp;ber:</source>
        <translation>An&amp;zahl:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Why fewer blocks than asked for are free</source>
        <translation>Warum weniger Blöcke frei sind als verlangt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The free blocks found; copy them, or add them to the plan as segments</source>
        <translation>Die gefundenen freien Blöcke; kopieren oder als Segmente in den Plan aufnehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks found</source>
        <translation>Gefundene Blöcke</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to copy the blocks found, one a line</source>
        <translation>Hier klicken, um die gefundenen Blöcke zu kopieren, je Zeile einen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add as seg&amp;ments</source>
        <translation>Als Seg&amp;mente hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add the blocks found to the plan as new segments, each holding its block</source>
        <translation>Hier klicken, um die gefundenen Blöcke als neue Segmente in den Plan aufzunehmen, jedes mit seinem Block</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No plan yet</source>
        <translation>Noch kein Plan</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No free space: the plan takes the whole parent prefix</source>
        <translation>Kein freier Platz: Der Plan belegt das ganze übergeordnete Präfix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free: %1</source>
        <translation>Frei: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Free blocks of this length: %1</source>
        <translation>Freie Blöcke dieser Länge: %1</translation>
    </message>
</context>
<context>
    <name>corvane::planner::ImportDialog</name>
    <message>
        <location filename="../planner/importdialog.cpp" line="+64"/>
        <source>Import CSV - %1</source>
        <translation>CSV importieren - %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Prefix:</source>
        <translation>&amp;Präfix:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Mask:</source>
        <translation>&amp;Maske:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S&amp;tatus:</source>
        <translation>S&amp;tatus:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;VLAN:</source>
        <translation>&amp;VLAN:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The column that holds each prefix, or the network address when a mask column gives its length</source>
        <translation>Die Spalte mit jedem Präfix, oder mit der Netzwerkadresse, wenn eine Maskenspalte die Länge angibt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The column that holds the prefix length or netmask, when the prefix column holds the network address alone</source>
        <translation>Die Spalte mit Präfixlänge oder Netzmaske, wenn die Präfixspalte nur die Netzwerkadresse enthält</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The column that names each prefix</source>
        <translation>Die Spalte, die jedes Präfix benennt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The column that describes each prefix; without a name column it names it</source>
        <translation>Die Spalte, die jedes Präfix beschreibt; ohne Namensspalte benennt sie es</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The column that holds the status: planned, active, reserved, deprecated or container</source>
        <translation>Die Spalte mit dem Status: planned, active, reserved, deprecated oder container</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The column that holds the VLAN ID, or a VLAN name with its ID in parentheses</source>
        <translation>Die Spalte mit der VLAN-ID, oder einem VLAN-Namen mit seiner ID in Klammern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Import as</source>
        <translation>Importieren als</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prefixes in &amp;use (new segments go around them)</source>
        <translation>B&amp;elegte Präfixe (neue Segmente kommen in die Lücken)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Se&amp;gments, each pinned to its block</source>
        <translation>Se&amp;gmente, jeweils auf ihren Block fixiert</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>VLAN</source>
        <translation>VLAN</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What will be imported</source>
        <translation>Was importiert wird</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What will be imported:</source>
        <translation>Was importiert wird:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lines not read</source>
        <translation>Nicht gelesene Zeilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Lines not read:</source>
        <translation>Nicht gelesene &amp;Zeilen:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Nothing can be imported: %1</source>
        <translation>Nichts kann importiert werden: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prefixes to import: %1</source>
        <translation>Zu importierende Präfixe: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; lines not read: %1</source>
        <translation>; nicht gelesene Zeilen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; outside the parent prefix %1: %2</source>
        <translation>; außerhalb des übergeordneten Präfixes %1: %2</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanBar</name>
    <message>
        <location filename="../planner/planbar.cpp" line="+47"/>
        <source>Plan bar</source>
        <translation>Planleiste</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in use</source>
        <translation>belegt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>free</source>
        <translation>frei</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanDocumentFile</name>
    <message>
        <location filename="../planner/plandocument.cpp" line="+38"/>
        <source>Plan Files (*.json);;All files (*)</source>
        <translation>Plandateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The plan could not be written to %1:</source>
        <translation>Der Plan konnte nicht in %1 geschrieben werden:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Plan saved to %1</source>
        <translation>Plan gespeichert in %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 could not be read:</source>
        <translation>%1 konnte nicht gelesen werden:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be opened as a plan:</source>
        <translation>%1 lässt sich nicht als Plan öffnen:</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanFile</name>
    <message>
        <location filename="../planner/planfile.cpp" line="+60"/>
        <source>not text</source>
        <translation>kein Text</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has host bits set</source>
        <translation>bei %1 sind Hostbits gesetzt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its status is not planned, active, reserved or deprecated</source>
        <translation>sein Status ist nicht planned, active, reserved oder deprecated</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its VLAN is not a number from 1 to 4094</source>
        <translation>sein VLAN ist keine Zahl von 1 bis 4094</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its description is not text</source>
        <translation>seine Beschreibung ist kein Text</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>the file is not a plan: it is not JSON (%1 at byte %2)</source>
        <translation>die Datei ist kein Plan: kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is not a segment plan</source>
        <translation>die Datei ist kein Segmentplan</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the plan has no valid format version</source>
        <translation>der Plan hat keine gültige Formatversion</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the plan is of format version %1, newer than this program reads (%2)</source>
        <translation>der Plan hat die Formatversion %1, neuer als dieses Programm liest (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the plan&apos;s parent: </source>
        <translation>das übergeordnete Präfix des Plans: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the plan&apos;s parent has host bits set; its network is </source>
        <translation>beim übergeordneten Präfix des Plans sind Hostbits gesetzt; sein Netzwerk ist </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the plan&apos;s pointToPointLinks is not true or false</source>
        <translation>pointToPointLinks des Plans ist weder true noch false</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the plan&apos;s used prefixes are not a list</source>
        <translation>die belegten Präfixe des Plans sind keine Liste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>used prefix %1 of the plan: </source>
        <translation>belegtes Präfix %1 des Plans: </translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+26"/>
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+20"/>
        <source>its name is not text</source>
        <translation>sein Name ist kein Text</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>the plan has no list of segments</source>
        <translation>der Plan hat keine Segmentliste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>segment %1 of the plan: </source>
        <translation>Segment %1 des Plans: </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot; is not a whole number</source>
        <translation>&quot; ist keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it needs exactly one of &quot;hosts&quot;, &quot;prefixLength&quot; and &quot;subnets64&quot;</source>
        <translation>es braucht genau eines von &quot;hosts&quot;, &quot;prefixLength&quot; und &quot;subnets64&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its block: </source>
        <translation>sein Block: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its pinned is not true or false</source>
        <translation>sein pinned ist weder true noch false</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is pinned but has no block</source>
        <translation>es ist fixiert, hat aber keinen Block</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its reserved addresses are not a whole number</source>
        <translation>seine reservierten Adressen sind keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its cloud is not aws, azure or gcp</source>
        <translation>seine Cloud ist nicht aws, azure oder gcp</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanImport</name>
    <message>
        <location filename="../planner/planimport.cpp" line="+122"/>
        <source>no prefix</source>
        <translation>kein Präfix</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; has no prefix length</source>
        <translation>&quot;%1&quot; hat keine Präfixlänge</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; has host bits set; its network is %2</source>
        <translation>bei &quot;%1&quot; sind Hostbits gesetzt; sein Netzwerk ist %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the status &quot;%1&quot; is not planned, active, reserved, deprecated or container</source>
        <translation>der Status &quot;%1&quot; ist nicht planned, active, reserved, deprecated oder container</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the VLAN &quot;%1&quot; is not an ID from 1 to 4094</source>
        <translation>das VLAN &quot;%1&quot; ist keine ID von 1 bis 4094</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no column holds the prefixes (prefix or subnet)</source>
        <translation>keine Spalte enthält die Präfixe (prefix oder subnet)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a quoted field is not closed before the end</source>
        <translation>ein Feld in Anführungszeichen ist vor dem Ende nicht geschlossen</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanQuestion</name>
    <message>
        <location filename="../planner/planquestion.cpp" line="+23"/>
        <source>Re-pack the whole plan? Every segment that is not pinned is placed afresh from the bottom of the free space, so every placed block may move. Undo takes it back.</source>
        <translation>Den ganzen Plan neu packen? Jedes nicht fixierte Segment wird vom Anfang des freien Platzes an neu platziert, daher kann sich jeder platzierte Block verschieben. Rückgängig nimmt es zurück.</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanResultsView</name>
    <message>
        <location filename="../planner/planresultsview.cpp" line="+50"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Where each segment goes in the parent prefix</source>
        <translation>Wo jedes Segment im übergeordneten Präfix liegt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Order:</source>
        <translation>&amp;Sortiert:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>As listed</source>
        <translation>Wie eingegeben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By address</source>
        <translation>Nach Adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose whether the plan lists the segments as you listed them or by address</source>
        <translation>Wählen, ob der Plan die Segmente in Eingabereihenfolge oder nach Adresse zeigt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network/prefix</source>
        <translation>Netzwerk/Präfix</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First host</source>
        <translation>Erster Host</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last host</source>
        <translation>Letzter Host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broadcast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Usable hosts</source>
        <translation>Nutzbare Hosts</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spare hosts</source>
        <translation>Freie Hosts</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Planned blocks</source>
        <translation>Geplante Blöcke</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Each segment&apos;s block: network, mask, host addresses, broadcast, usable and spare hosts, or how many addresses it lacks</source>
        <translation>Der Block jedes Segments: Netzwerk, Maske, Hostadressen, Broadcast, nutzbare und freie Hosts, oder wie viele Adressen fehlen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Free blocks:</source>
        <translation>Freie Blöcke:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Free blocks</source>
        <translation>Freie Blöcke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The parts of the parent prefix that no segment uses, as prefixes</source>
        <translation>Die Teile des übergeordneten Präfixes, die kein Segment belegt, als Präfixe</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>(segment %1)</source>
        <translation>(Segment %1)</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanTable</name>
    <message>
        <location filename="../planner/plantable.cpp" line="+24"/>
        <source>1 address</source>
        <translation>1 Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> addresses</source>
        <translation> Adressen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>lacks </source>
        <translation>es fehlen </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Segment %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 of %2 used, %3 free</source>
        <translation>%1 von %2 belegt, %3 frei</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>; %n segment placed</source>
        <translation>
            <numerusform>; %n Segment platziert</numerusform>
            <numerusform>; %n Segmente platziert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>; all %n segments placed</source>
        <translation>
            <numerusform>; alle %n Segmente platziert</numerusform>
            <numerusform>; alle %n Segmente platziert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; 1 of %n segments does not fit</source>
        <translation>
            <numerusform>; 1 von %n Segmenten passt nicht</numerusform>
            <numerusform>; 1 von %n Segmenten passt nicht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>; %1 of %n segments do not fit</source>
        <translation>
            <numerusform>; %1 von %n Segmenten passen nicht</numerusform>
            <numerusform>; %1 von %n Segmenten passen nicht</numerusform>
        </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Address Plan</source>
        <translation>Adressplan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent: </source>
        <translation>Übergeordnet: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Links of 2 hosts get a /31</source>
        <translation>Links mit 2 Hosts erhalten ein /31</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every block keeps its network and broadcast address</source>
        <translation>Jeder Block behält Netzwerk- und Broadcast-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Segments</source>
        <translation>Segmente</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>a %1 does not fit, it %2</source>
        <translation>ein %1 passt nicht, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 mask %2</source>
        <translation>%1 Maske %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, hosts %1 to %2</source>
        <translation>, Hosts %1 bis %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, broadcast %1</source>
        <translation>, Broadcast %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 usable</source>
        <translation>, %1 nutzbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 spare</source>
        <translation>, %1 frei</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Free blocks</source>
        <translation>Freie Blöcke</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>a number of hosts or a prefix length such as /24</source>
        <translation>eine Hostanzahl oder eine Präfixlänge wie /24</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a number of /64s or a prefix length such as /56</source>
        <translation>eine Anzahl /64 oder eine Präfixlänge wie /56</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>&quot;%1&quot; is not %2</source>
        <translation>&quot;%1&quot; ist nicht %2</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanWindow</name>
    <message>
        <location filename="../planner/planwindow.cpp" line="+61"/>
        <source>/64s or /length</source>
        <translation>/64 oder /Länge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hosts or /length</source>
        <translation>Hosts oder /Länge</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The plan cannot be saved yet:</source>
        <translation>Der Plan kann noch nicht gespeichert werden:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Address Planner</source>
        <translation>Adressplaner</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Plan named segments inside one IPv4 or IPv6 block</source>
        <translation>Benannte Segmente in einem IPv4- oder IPv6-Block planen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Parent prefix:</source>
        <translation>Eltern&amp;präfix:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>10.0.0.0/22 or 2001:db8::/48</source>
        <translation>10.0.0.0/22 oder 2001:db8::/48</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type the block to plan in, such as 10.0.0.0/22 or 2001:db8::/48 (a netmask works too)</source>
        <translation>Den zu planenden Block eingeben, etwa 10.0.0.0/22 oder 2001:db8::/48 (eine Netzmaske geht auch)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>/31 for links of 2 hosts</source>
        <translation>/31 für Links mit 2 Hosts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tick to give a segment of 2 hosts a /31 and one of 1 host a /32 (RFC 3021); otherwise every block keeps a network and a broadcast address</source>
        <translation>Ankreuzen, damit ein Segment mit 2 Hosts ein /31 und eines mit 1 Host ein /32 erhält (RFC 3021); sonst behält jeder Block Netzwerk- und Broadcast-Adresse</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>How the parent prefix was read, or what is wrong with it</source>
        <translation>Wie das übergeordnete Präfix gelesen wurde, oder was daran falsch ist</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Segments and prefixes in use</source>
        <translation>Segmente und belegte Präfixe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The segments to place, and the prefixes already in use</source>
        <translation>Die zu platzierenden Segmente und die bereits belegten Präfixe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Se&amp;gments</source>
        <translation>Se&amp;gmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;In use</source>
        <translation>&amp;Belegt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>What stops the plan, or the segment rows that cannot be planned and why</source>
        <translation>Was den Plan verhindert, oder welche Segmentzeilen nicht planbar sind und warum</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How much of the parent prefix the plan uses, or what stops it</source>
        <translation>Wie viel des übergeordneten Präfixes der Plan belegt, oder was ihn verhindert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plan of the parent block</source>
        <translation>Plan des übergeordneten Blocks</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The parent prefix from its first address (left) to its last (right): each segment&apos;s block in its colour, free space hatched</source>
        <translation>Das übergeordnete Präfix von der ersten (links) bis zur letzten Adresse (rechts): jeder Segmentblock in seiner Farbe, freier Raum schraffiert</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>U&amp;ndo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to take back the last change to the plan (Ctrl+Z)</source>
        <translation>Hier klicken, um die letzte Änderung am Plan zurückzunehmen (Strg+Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;edo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to make the change taken back again (Ctrl+Shift+Z)</source>
        <translation>Hier klicken, um die zurückgenommene Änderung wiederherzustellen (Strg+Umschalt+Z)</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+92"/>
        <source>type the parent prefix</source>
        <translation>das übergeordnete Präfix eingeben</translation>
    </message>
    <message>
        <location line="-90"/>
        <location line="+92"/>
        <source>parent prefix: </source>
        <translation>übergeordnetes Präfix: </translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+5"/>
        <location line="+87"/>
        <source>segment %1: </source>
        <translation>Segment %1: </translation>
    </message>
    <message>
        <location line="-86"/>
        <source>block: %1</source>
        <translation>Block: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>edit the plan</source>
        <translation>den Plan bearbeiten</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>segment %1 &quot;%2&quot;: </source>
        <translation>Segment %1 &quot;%2&quot;: </translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Address Planner - %1[*]</source>
        <translation>Adressplaner - %1[*]</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>the new plan</source>
        <translation>den neuen Plan</translation>
    </message>
    <message>
        <location filename="../planner/planwindowdata.cpp" line="+61"/>
        <source>&amp;Import CSV...</source>
        <translation>CSV &amp;importieren...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click here to bring in prefixes from a CSV file, such as a NetBox or phpIPAM export, as prefixes in use or as segments</source>
        <translation>Hier klicken, um Präfixe aus einer CSV-Datei, etwa einem NetBox- oder phpIPAM-Export, als belegte Präfixe oder als Segmente zu übernehmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport for NetBox...</source>
        <translation>Für NetBox e&amp;xportieren...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click here to write the placed segments and the prefixes in use as a CSV file that NetBox&apos;s prefix import takes</source>
        <translation>Hier klicken, um die platzierten Segmente und die belegten Präfixe als CSV-Datei zu schreiben, die der Präfix-Import von NetBox annimmt</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CSV Files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the file is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>import prefixes from a CSV file</source>
        <translation>Präfixe aus einer CSV-Datei importieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Segments imported: %1</source>
        <translation>Importierte Segmente: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prefixes in use imported: %1</source>
        <translation>Importierte belegte Präfixe: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Segment %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>add free blocks as segments</source>
        <translation>freie Blöcke als Segmente hinzufügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is no plan to export: type a parent prefix and the segments</source>
        <translation>Es gibt keinen Plan zum Exportieren: ein übergeordnetes Präfix und die Segmente eingeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The NetBox file could not be written to %1: %2</source>
        <translation>Die NetBox-Datei konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Prefixes for NetBox written to %1</source>
        <translation>Präfixe für NetBox nach %1 geschrieben</translation>
    </message>
    <message>
        <location filename="../planner/planwindowused.cpp" line="+35"/>
        <source>Conflicts:</source>
        <translation>Konflikte:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The prefixes that cannot stand together, in pairs: the same prefix twice, one that holds another, or one outside the parent</source>
        <translation>Die Präfixe, die nicht nebeneinander bestehen können, paarweise: dasselbe Präfix doppelt, eines, das ein anderes enthält, oder eines außerhalb des übergeordneten</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>These lines are not segments; nothing was added:</source>
        <translation>Diese Zeilen sind keine Segmente; es wurde nichts hinzugefügt:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These lines are not prefixes in use; nothing was added:</source>
        <translation>Diese Zeilen sind keine belegten Präfixe; nichts wurde hinzugefügt:</translation>
    </message>
</context>
<context>
    <name>corvane::planner::Planwindowresults</name>
    <message>
        <location filename="../planner/planwindowresults.cpp" line="+68"/>
        <source>Address Planner</source>
        <translation>Adressplaner</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>There is no plan to print: type a parent prefix and the segments</source>
        <translation>Es gibt keinen Plan zum Drucken: übergeordnetes Präfix und Segmente eingeben</translation>
    </message>
</context>
<context>
    <name>corvane::planner::SegmentDetails</name>
    <message>
        <location filename="../planner/segmentdetails.cpp" line="+136"/>
        <source>VLAN %1 is not 1 to 4094</source>
        <translation>VLAN %1 liegt nicht zwischen 1 und 4094</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a negative number of reserved addresses</source>
        <translation>eine negative Anzahl reservierter Adressen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a cloud provider&apos;s reserved addresses apply to IPv4 subnets only</source>
        <translation>die reservierten Adressen eines Cloud-Anbieters gelten nur für IPv4-Subnetze</translation>
    </message>
</context>
<context>
    <name>corvane::planner::SegmentDetailsEditor</name>
    <message>
        <location filename="../planner/segmentdetailseditor.cpp" line="+43"/>
        <source>Selected segment</source>
        <translation>Gewähltes Segment</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The details of the segment selected in the list</source>
        <translation>Die Details des in der Liste gewählten Segments</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>S&amp;tatus:</source>
        <translation>S&amp;tatus:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose where the segment stands: planned, active, reserved or deprecated</source>
        <translation>Wählen, welchen Status das Segment hat: geplant, aktiv, reserviert oder veraltet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>planned</source>
        <translation>geplant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>reserved</source>
        <translation>reserviert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>deprecated</source>
        <translation>veraltet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;VLAN:</source>
        <translation>&amp;VLAN:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type the segment&apos;s VLAN ID, 1 to 4094; none leaves it without one</source>
        <translation>Die VLAN-ID des Segments eingeben, 1 bis 4094; keine lässt es ohne VLAN</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Reserve&amp;d at start:</source>
        <translation>Reserviert am &amp;Anfang:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type how many addresses after the network address are kept for the gateway and the like; they are not usable hosts</source>
        <translation>Eingeben, wie viele Adressen nach der Netzwerkadresse für das Gateway und Ähnliches freigehalten werden; sie sind keine nutzbaren Hosts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cloud:</source>
        <translation>Cloud:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a cloud provider to keep the addresses it reserves in every subnet (IPv4 only); it replaces the addresses reserved at the start</source>
        <translation>Einen Cloud-Anbieter wählen, um die Adressen freizuhalten, die er in jedem Subnetz reserviert (nur IPv4); ersetzt die am Anfang reservierten Adressen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AWS</source>
        <translation>AWS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Azure</source>
        <translation>Azure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Google Cloud</source>
        <translation>Google Cloud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Des&amp;cription:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type what the segment is for; Enter or leaving the field keeps it</source>
        <translation>Eingeben, wofür das Segment dient; Enter oder Verlassen des Felds übernimmt es</translation>
    </message>
</context>
<context>
    <name>corvane::planner::SegmentEditor</name>
    <message>
        <location filename="../planner/segmenteditor.cpp" line="+73"/>
        <source>Segments</source>
        <translation>Segmente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The segments to place: a name and the hosts or prefix length each needs</source>
        <translation>Die zu platzierenden Segmente: ein Name und die benötigten Hosts oder die Präfixlänge</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>%1, pinned</source>
        <translation>%1, fixiert</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Segment names and sizes</source>
        <translation>Segmentnamen und -größen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type each segment&apos;s name and its size: hosts such as 500, a prefix length such as /27, or for IPv6 a number of /64s; a block typed such as 10.40.2.0/25 is pinned there; Ctrl+V pastes lines, the right mouse button shows the commands</source>
        <translation>Name und Größe jedes Segments eingeben: Hosts wie 500, eine Präfixlänge wie /27 oder bei IPv6 eine Anzahl /64; ein Block wie 10.40.2.0/25 wird dort fixiert; Strg+V fügt Zeilen ein, die rechte Maustaste zeigt die Befehle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add a segment at the end of the list</source>
        <translation>Hier klicken, um ein Segment am Ende der Liste anzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to remove the selected segments</source>
        <translation>Hier klicken, um die markierten Segmente zu entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to move the selected segment up the list; its block stays</source>
        <translation>Hier klicken, um das markierte Segment in der Liste nach oben zu schieben; sein Block bleibt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to move the selected segment down the list; its block stays</source>
        <translation>Hier klicken, um das markierte Segment in der Liste nach unten zu schieben; sein Block bleibt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pa&amp;ste lines</source>
        <translation>Ein&amp;fügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add segments from copied lines of &quot;name hosts&quot;, such as &quot;Users 500&quot; or &quot;Servers /27&quot;</source>
        <translation>Hier klicken, um Segmente aus kopierten Zeilen &quot;Name Hosts&quot; anzufügen, etwa &quot;Users 500&quot; oder &quot;Servers /27&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Re-p&amp;lace</source>
        <translation>Ver&amp;legen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to give the selected segment a block anew, in the free space; the other segments keep theirs</source>
        <translation>Hier klicken, um dem markierten Segment im freien Raum einen neuen Block zu geben; die anderen behalten ihre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re-pac&amp;k...</source>
        <translation>Um&amp;packen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to place every segment that is not pinned afresh, from the bottom of the free space; every placed block may move</source>
        <translation>Hier klicken, um jedes nicht fixierte Segment vom Anfang des freien Platzes an neu zu platzieren; jeder platzierte Block kann sich verschieben</translation>
    </message>
    <message>
        <location line="+298"/>
        <source>Re-place</source>
        <translation>Verlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pin or Unpin the Block</source>
        <translation>Block fixieren oder lösen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pins the selected segment&apos;s block where it is, or lets a pinned block go</source>
        <translation>Fixiert den Block des gewählten Segments an seiner Stelle oder löst einen fixierten Block</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re-pack the Plan...</source>
        <translation>Plan neu packen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>corvane::planner::SegmentLines</name>
    <message>
        <location filename="../planner/segmentlines.cpp" line="+44"/>
        <source>line %1 &quot;%2&quot;: </source>
        <translation>Zeile %1 &quot;%2&quot;: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot; is not a prefix length</source>
        <translation>&quot; ist keine Präfixlänge</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the line ends in &quot;</source>
        <translation>die Zeile endet auf &quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;, not a number of hosts or a prefix length such as /24</source>
        <translation>&quot;, nicht auf eine Hostanzahl oder Präfixlänge wie /24</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;, not a number of /64s or a prefix length such as /56</source>
        <translation>&quot;, nicht auf eine Anzahl /64 oder Präfixlänge wie /56</translation>
    </message>
</context>
<context>
    <name>corvane::planner::SegmentPlan</name>
    <message>
        <location filename="../planner/segmentplan.cpp" line="+35"/>
        <source>an IPv6 segment is sized by a prefix length or a number of /64s, not by hosts</source>
        <translation>die Größe eines IPv6-Segments wird als Präfixlänge oder Anzahl /64 angegeben, nicht in Hosts</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>0 hosts; a segment holds at least 1</source>
        <translation>0 Hosts; ein Segment hat mindestens 1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 hosts; no IPv4 block holds more than %2</source>
        <translation>%1 Hosts; kein IPv4-Block fasst mehr als %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>prefix length %1 is over %2, the most for %3</source>
        <translation>Präfixlänge %1 ist über %2, dem Höchstwert für %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a /%1 is larger than the parent /%2</source>
        <translation>ein /%1 ist größer als das übergeordnete /%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a /%1 is smaller than the cloud provider allows (/%2)</source>
        <translation>ein /%1 ist kleiner, als der Cloud-Anbieter erlaubt (/%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a number of /64s sizes IPv6 segments only; an IPv4 segment is sized by hosts or a prefix length</source>
        <translation>eine Anzahl /64 gilt nur für IPv6-Segmente; ein IPv4-Segment wird in Hosts oder als Präfixlänge angegeben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>0 /64s; a segment holds at least 1</source>
        <translation>0 /64; ein Segment hat mindestens 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 /64s; IPv6 holds no more than 2^64 (18446744073709551616)</source>
        <translation>%1 /64; IPv6 fasst nicht mehr als 2^64 (18446744073709551616)</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>the pinned block %1 is not in the parent %2</source>
        <translation>der fixierte Block %1 liegt nicht im übergeordneten %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pinned without a block</source>
        <translation>fixiert ohne Block</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the pinned block %1 is smaller than the /%2 the segment needs</source>
        <translation>der fixierte Block %1 ist kleiner als das /%2, das das Segment braucht</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>segment %1%2: </source>
        <translation>Segment %1%2: </translation>
    </message>
    <message>
        <location line="+82"/>
        <source>no such segment</source>
        <translation>kein solches Segment</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>host bits are set; the block is %1</source>
        <translation>Hostbits sind gesetzt; der Block ist %1</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>%1 is not in the parent %2</source>
        <translation>%1 liegt nicht im übergeordneten %2</translation>
    </message>
</context>
<context>
    <name>corvane::planner::UsedPrefixEditor</name>
    <message>
        <location filename="../planner/usedprefixeditor.cpp" line="+46"/>
        <location line="+9"/>
        <source>Prefixes in use</source>
        <translation>Belegte Präfixe</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The prefixes already in use or reserved in the parent: new segments go only into the space they leave free</source>
        <translation>Die im übergeordneten Präfix bereits belegten oder reservierten Präfixe: Neue Segmente kommen nur in den Platz, den sie frei lassen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type each prefix in use, such as 10.0.3.0/26, and its name; Ctrl+V pastes lines of &quot;prefix name&quot;</source>
        <translation>Jedes belegte Präfix, etwa 10.0.3.0/26, und seinen Namen eingeben; Strg+V fügt Zeilen &quot;Präfix Name&quot; ein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A&amp;dd</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add a prefix in use at the end of the list</source>
        <translation>Hier klicken, um ein belegtes Präfix am Ende der Liste hinzuzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to remove the selected prefixes in use</source>
        <translation>Hier klicken, um die gewählten belegten Präfixe zu entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste &amp;lines</source>
        <translation>&amp;Zeilen einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add prefixes in use from copied lines of &quot;prefix name&quot;, such as &quot;10.0.3.0/26 Lab&quot;</source>
        <translation>Hier klicken, um belegte Präfixe aus kopierten Zeilen &quot;Präfix Name&quot; hinzuzufügen, etwa &quot;10.0.3.0/26 Labor&quot;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>type the prefix</source>
        <translation>das Präfix eingeben</translation>
    </message>
</context>
<context>
    <name>corvane::prefixlists::Approximation</name>
    <message>
        <location filename="../prefixlists/approximation.cpp" line="+206"/>
        <source>a list of IPv4 and IPv6 addresses needs at least two prefixes, one for each family</source>
        <translation>eine Liste mit IPv4- und IPv6-Adressen braucht mindestens zwei Präfixe, eines je Familie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>merging %1 prefixes into at most %2 is too much work to do exactly; ask for fewer prefixes, or merge parts of the list</source>
        <translation>%1 Präfixe exakt zu höchstens %2 zusammenzufassen ist zu aufwendig; weniger Präfixe anfordern oder Teile der Liste zusammenfassen</translation>
    </message>
</context>
<context>
    <name>corvane::prefixlists::ListComputation</name>
    <message>
        <location filename="../prefixlists/listcomputation.cpp" line="+126"/>
        <source>%1 to %2 takes %3 prefixes, not one: a prefix starts at a multiple of its size, and this run does not. The smallest prefix that holds it, %4, would add %5 addresses.</source>
        <translation>%1 bis %2 braucht %3 Präfixe, nicht eines: Ein Präfix beginnt bei einem Vielfachen seiner Größe, dieser Bereich nicht. Das kleinste Präfix, das ihn enthält, %4, fügte %5 Adressen hinzu.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 prefixes, %2 IPv4 and %3 IPv6 addresses</source>
        <translation>%1 Präfixe, %2 IPv4- und %3 IPv6-Adressen</translation>
    </message>
</context>
<context>
    <name>corvane::prefixlists::ListField</name>
    <message>
        <location filename="../prefixlists/listfield.cpp" line="+48"/>
        <source>List %1</source>
        <translation>Liste %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10.0.0.0/8
192.168.1.0 255.255.255.0
10.1.0.5-10.1.0.9
2001:db8::/32</source>
        <translation>10.0.0.0/8
192.168.1.0 255.255.255.0
10.1.0.5-10.1.0.9
2001:db8::/32</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type, paste or drop a list: prefixes, addresses, ranges a-b and masks, one a line or separated by commas; # starts a comment</source>
        <translation>Eine Liste eingeben, einfügen oder hineinziehen: Präfixe, Adressen, Bereiche a-b und Masken, je Zeile eines oder durch Kommas getrennt; # beginnt einen Kommentar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>List %1, its first lines</source>
        <translation>Liste %1, ihre ersten Zeilen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A long list is kept whole, not as text to edit, so that the window stays quick; Compute reads all of it. Ctrl+V or a dropped file replaces it</source>
        <translation>Eine lange Liste wird ganz behalten, nicht als Text zum Bearbeiten, damit das Fenster schnell bleibt; Berechnen liest sie ganz. Strg+V oder eine hineingezogene Datei ersetzt sie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit as Text</source>
        <translation>Als Text bearbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load the whole list into the editor; a long list takes a while, and the window keeps working meanwhile</source>
        <translation>Die ganze Liste in den Editor laden; eine lange Liste braucht eine Weile, und das Fenster arbeitet weiter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty list %1</source>
        <translation>Liste %1 leeren</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>%1 bytes (counting the lines...)</source>
        <translation>%1 Bytes (Zeilen werden gezählt...)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 lines, %2 bytes</source>
        <translation>%1 Zeilen, %2 Bytes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List %1 is long: %2. It is kept whole, not as text to edit, so that the window stays quick; Compute, the counts and the results use all of it.</source>
        <translation>Liste %1 ist lang: %2. Sie wird ganz behalten, nicht als Text zum Bearbeiten, damit das Fenster schnell bleibt; Berechnen, die Zählungen und die Ergebnisse verwenden sie ganz.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading it into the editor: %1 of %2 bytes...</source>
        <translation>Wird in den Editor geladen: %1 von %2 Bytes...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its first lines:</source>
        <translation>Ihre ersten Zeilen:</translation>
    </message>
</context>
<context>
    <name>corvane::prefixlists::ListReader</name>
    <message>
        <location filename="../prefixlists/listreader.cpp" line="+182"/>
        <source>a range runs within one family: %1 and %2 are not both IPv4 or both IPv6</source>
        <translation>ein Bereich liegt in einer Familie: %1 und %2 sind nicht beide IPv4 oder beide IPv6</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the range ends at %1, before it starts at %2</source>
        <translation>der Bereich endet bei %1, bevor er bei %2 beginnt</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+19"/>
        <location line="+14"/>
        <source>host bits set: read as its network %1</source>
        <translation>Hostbits gesetzt: als sein Netzwerk %1 gelesen</translation>
    </message>
</context>
<context>
    <name>corvane::prefixlists::PrefixListsWindow</name>
    <message>
        <location filename="../prefixlists/prefixlistswindow.cpp" line="+60"/>
        <source>Prefix Lists</source>
        <translation>Präfixlisten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Operation:</source>
        <translation>&amp;Operation:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Merge A and B</source>
        <translation>A und B vereinigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A minus B</source>
        <translation>A ohne B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In both A and B</source>
        <translation>In A und in B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In A or B, not both</source>
        <translation>In A oder B, nicht in beiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare A and B</source>
        <translation>A und B vergleichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Does A contain B?</source>
        <translation>Enthält A die Liste B?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose what to do with the two lists</source>
        <translation>Wählen, was mit den beiden Listen geschieht</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>At &amp;most:</source>
        <translation>&amp;Höchstens:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any number</source>
        <translation>beliebig viele</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>At most prefixes</source>
        <translation>Höchstens so viele Präfixe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> prefixes</source>
        <translation> Präfixe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At most this many prefixes: the cover that adds the fewest addresses; the counts say how many were added</source>
        <translation>Höchstens so viele Präfixe: die Abdeckung, die die wenigsten Adressen hinzufügt; die Zählung nennt, wie viele hinzukamen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Longest:</source>
        <translation>&amp;Längstes:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest IPv4 prefix</source>
        <translation>Längstes IPv4-Präfix</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Longest IPv6 prefix</source>
        <translation>Längstes IPv6-Präfix</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No IPv4 prefix longer than this: shorter ones cover the rest</source>
        <translation>Kein IPv4-Präfix länger als dieses: kürzere decken den Rest ab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No IPv6 prefix longer than this: shorter ones cover the rest</source>
        <translation>Kein IPv6-Präfix länger als dieses: kürzere decken den Rest ab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As &amp;ranges</source>
        <translation>Als Be&amp;reiche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show first-last ranges instead of prefixes</source>
        <translation>Bereiche erste-letzte statt Präfixe zeigen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Compute</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read both lists and compute (Ctrl+Enter)</source>
        <translation>Beide Listen lesen und berechnen (Strg+Enter)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;ancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the computation</source>
        <translation>Die Berechnung anhalten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Co&amp;py Result</source>
        <translation>Ergebnis ko&amp;pieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy every line of the result to the clipboard</source>
        <translation>Alle Zeilen des Ergebnisses in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>What each list held and what the result holds: entries, lines read and refused, prefixes and addresses</source>
        <translation>Was jede Liste enthielt und was das Ergebnis enthält: Einträge, gelesene und abgewiesene Zeilen, Präfixe und Adressen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Result %1</source>
        <translation>Ergebnis %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The result, one entry a line: select and copy, or use Save, Export as CSV and Print</source>
        <translation>Das Ergebnis, ein Eintrag je Zeile: markieren und kopieren, oder Speichern, CSV-Export und Drucken nutzen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lines refused and notes</source>
        <translation>Abgewiesene Zeilen und Hinweise</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lines that were refused, and why, and the prefixes read as their network</source>
        <translation>Die abgewiesenen Zeilen und warum, und die als ihr Netzwerk gelesenen Präfixe</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>List %1</source>
        <translation>Liste %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open %1...</source>
        <translation>%1 öffnen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read list %1 from a text or CSV file</source>
        <translation>Liste %1 aus einer Text- oder CSV-Datei lesen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open List</source>
        <translation>Liste öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lists (*.txt *.csv *.lst *.list)</source>
        <translation>Listen (*.txt *.csv *.lst *.list)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Computing...</source>
        <translation>Berechnung läuft...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location filename="../prefixlists/prefixlistsshown.cpp" line="+20"/>
        <source>Only in A</source>
        <translation>Nur in A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Only in B</source>
        <translation>Nur in B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In both</source>
        <translation>In beiden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In B, not in A</source>
        <translation>In B, nicht in A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location filename="../prefixlists/prefixlistswindow.cpp" line="+23"/>
        <source>Computed in %1 ms</source>
        <translation>Berechnet in %1 ms</translation>
    </message>
    <message>
        <location filename="../prefixlists/prefixlistsshown.cpp" line="+8"/>
        <source>%1: %2 entries read (%3 lines read, %4 refused), %5</source>
        <translation>%1: %2 Einträge gelesen (%3 Zeilen gelesen, %4 abgewiesen), %5</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+46"/>
        <source>List A</source>
        <translation>Liste A</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>List B</source>
        <translation>Liste B</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>A and B hold the same addresses.</source>
        <translation>A und B enthalten dieselben Adressen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A and B differ.</source>
        <translation>A und B unterscheiden sich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A contains every address of B.</source>
        <translation>A enthält jede Adresse von B.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A does not contain all of B.</source>
        <translation>A enthält nicht ganz B.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approximated: %1 IPv4 and %2 IPv6 addresses added.</source>
        <translation>Angenähert: %1 IPv4- und %2 IPv6-Adressen hinzugefügt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not approximated: %1.</source>
        <translation>Nicht angenähert: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 (the first %2 of %3)</source>
        <translation>%1 (die ersten %2 von %3)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, line %2: &quot;%3&quot; refused: %4</source>
        <translation>%1, Zeile %2: &quot;%3&quot; abgewiesen: %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, line %2: &quot;%3&quot;: %4</source>
        <translation>%1, Zeile %2: &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <location filename="../prefixlists/prefixlistsresults.cpp" line="+52"/>
        <source>Compute a result first.</source>
        <translation>Zuerst ein Ergebnis berechnen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First address</source>
        <translation>Erste Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last address</source>
        <translation>Letzte Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
</context>
<context>
    <name>corvane::subnetter::AddressCheck</name>
    <message>
        <location filename="../subnetter/addresscheck.cpp" line="+23"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid TCP/IP Address</source>
        <translation>Ungültige TCP/IP-Adresse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter IP Network Address</source>
        <translation>Bitte die IP-Netzwerkadresse eingeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter number of subnets</source>
        <translation>Bitte die Anzahl der Subnetze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OR number of hosts required</source>
        <translation>ODER die Anzahl der Hosts eingeben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address field %1 must hold the digits 0 to 9 only</source>
        <translation>Adressfeld %1 darf nur die Ziffern 0 bis 9 enthalten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Address byte 1 outside range 1 to 223</source>
        <translation>Adressbyte 1 außerhalb von 1 bis 223</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address field must be between 0 and 255</source>
        <translation>Das Adressfeld muss zwischen 0 und 255 liegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address used for loopback - invalid as address</source>
        <translation>Adresse für Loopback reserviert – als Adresse ungültig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The number of subnets must be written with the digits 0 to 9 only</source>
        <translation>Die Anzahl der Subnetze darf nur aus den Ziffern 0 bis 9 bestehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The number of hosts must be written with the digits 0 to 9 only</source>
        <translation>Die Anzahl der Hosts darf nur aus den Ziffern 0 bis 9 bestehen</translation>
    </message>
</context>
<context>
    <name>corvane::subnetter::ListingLine</name>
    <message>
        <location filename="../subnetter/rangelisting.cpp" line="+27"/>
        <source>This subnet mask can generate a big list</source>
        <translation>Diese Subnetzmaske kann eine lange Liste erzeugen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The start of the list is generated,..BUT</source>
        <translation>Der Anfang der Liste wurde erzeugt,..ABER</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>it is NOT COMPLETE</source>
        <translation>sie ist NICHT VOLLSTÄNDIG</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Phew,..That was hard work,..I&apos;ll stop here now thanks!!!</source>
        <translation>Puh,..das war harte Arbeit,..ich höre jetzt hier auf, danke!!!</translation>
    </message>
</context>
<context>
    <name>corvane::subnetter::SubnetPlan</name>
    <message>
        <location filename="../subnetter/maskselection.cpp" line="+34"/>
        <source>A Class C address cannot handle that number of  subnets</source>
        <translation>Eine Klasse-C-Adresse schafft diese Anzahl Subnetze nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 62</source>
        <translation>Bitte einen Wert zwischen 2 und 62 eingeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Class B address cannot handle that number of  subnets</source>
        <translation>Eine Klasse-B-Adresse schafft diese Anzahl Subnetze nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 16382</source>
        <translation>Bitte einen Wert zwischen 2 und 16382 eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A Class A address cannot handle that number of subnets</source>
        <translation>Eine Klasse-A-Adresse schafft diese Anzahl Subnetze nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 4194302</source>
        <translation>Bitte einen Wert zwischen 2 und 4194302 eingeben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please enter a host value between 2 and </source>
        <translation>Bitte eine Hostanzahl zwischen 2 und </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A Class C address cannot handle that number of hosts</source>
        <translation>Eine Klasse-C-Adresse schafft diese Anzahl Hosts nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 254</source>
        <translation>Bitte einen Wert zwischen 2 und 254 eingeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Class B address cannot handle that number of hosts</source>
        <translation>Eine Klasse-B-Adresse schafft diese Anzahl Hosts nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 65534</source>
        <translation>Bitte einen Wert zwischen 2 und 65534 eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A Class A address cannot handle that number of hosts</source>
        <translation>Eine Klasse-A-Adresse schafft diese Anzahl Hosts nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 16,777214</source>
        <translation>Bitte einen Wert zwischen 2 und 16.777214 eingeben</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+3"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>corvane::subnetter::SubnetterResults</name>
    <message>
        <location filename="../subnetter/subnetterlayout.cpp" line="+34"/>
        <source>TCP/IP Network Address: </source>
        <translation>TCP/IP-Netzwerkadresse: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number of Subnets Selected: </source>
        <translation>Gewählte Anzahl Subnetze: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of Hosts Selected: </source>
        <translation>Gewählte Anzahl Hosts: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Based on the above input, the program has calculated the best fit</source>
        <translation>Aus der obigen Eingabe hat das Programm die am besten passende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet Mask as detailed below.</source>
        <translation>Subnetzmaske berechnet, wie unten aufgeführt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+29"/>
        <source>Results of Subnet Calculation</source>
        <translation>Ergebnisse der Subnetzberechnung</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+29"/>
        <source>Subnet Mask Required: </source>
        <translation>Benötigte Subnetzmaske: </translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+29"/>
        <source>Class of Address: </source>
        <translation>Adressklasse: </translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Total Number of Hosts available: </source>
        <translation>Verfügbare Hosts insgesamt: </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+29"/>
        <source>Total Number of Subnets available: </source>
        <translation>Verfügbare Subnetze insgesamt: </translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Number of Hosts per Subnet: </source>
        <translation>Hosts je Subnetz: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of Hosts Wasted: </source>
        <translation>Verschwendete Hosts: </translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+29"/>
        <source>Subnet Range for calculated subnet mask is as follows:</source>
        <translation>Subnetzbereiche für die berechnete Subnetzmaske:</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Total # Hosts available: </source>
        <translation>Verfügbare Hosts gesamt: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source># Hosts per Subnet: </source>
        <translation>Hosts je Subnetz: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source># Hosts Wasted: </source>
        <translation>Verschwendete Hosts: </translation>
    </message>
</context>
<context>
    <name>corvane::subnetter::SubnetterWindow</name>
    <message>
        <location filename="../subnetter/subnetterwindow.cpp" line="+42"/>
        <source>Welcome to the TCP/IP Subnetter</source>
        <translation>Willkommen beim TCP/IP-Subnetter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter TCP/IP Network Address here</source>
        <translation>Hier die TCP/IP-Netzwerkadresse eingeben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid Input - Numerics Only</source>
        <translation>Ungültige Eingabe – nur Ziffern</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TCP/IP Subnetter </source>
        <translation>TCP/IP-Subnetter </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1. Enter Network Address and Number of Subnets or Hosts</source>
        <translation>1. Netzwerkadresse und Anzahl Subnetze oder Hosts eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter Address</source>
        <translation>Adresse eingeben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Network address, octet %1</source>
        <translation>Netzwerkadresse, Oktett %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Enter Number of Subnets</source>
        <translation>Anzahl Subnetze eingeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter desired number of subnets for the TCP/IP Network Address</source>
        <translation>Gewünschte Anzahl Subnetze für die TCP/IP-Netzwerkadresse eingeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OR Enter Number of Hosts</source>
        <translation>ODER Anzahl Hosts eingeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter desired number of hosts for the TCP/IP Network Address</source>
        <translation>Gewünschte Anzahl Hosts für die TCP/IP-Netzwerkadresse eingeben</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Calculate Mask</source>
        <translation>Maske berechnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to perform the Calculation</source>
        <translation>Hier klicken, um die Berechnung auszuführen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear All Fields</source>
        <translation>Alle Felder löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to clear the contents of the input fields</source>
        <translation>Hier klicken, um die Eingabefelder zu leeren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to return to the main options screen</source>
        <translation>Hier klicken, um zum Hauptfenster zurückzukehren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>2. Subnet Mask, Subnet and Host Details</source>
        <translation>2. Subnetzmaske, Subnetz- und Hostangaben</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Subnet Mask Result</source>
        <translation>Ergebnis Subnetzmaske</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Displays the calculated subnet mask that meets the user entered # subnets</source>
        <translation>Zeigt die berechnete Subnetzmaske für die eingegebene Anzahl Subnetze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP Class</source>
        <translation>IP-Klasse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays the class of TCP/IP address entered</source>
        <translation>Zeigt die Klasse der eingegebenen TCP/IP-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Host Id&apos;s Available with this Subnet Mask</source>
        <translation>Verfügbare Host-IDs mit dieser Subnetzmaske</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays the total number of  host id&apos;s available with this subnet mask</source>
        <translation>Zeigt die Gesamtzahl der mit dieser Subnetzmaske verfügbaren Host-IDs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actual Subnets Available With This Subnet Mask</source>
        <translation>Verfügbare Subnetze mit dieser Subnetzmaske</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays the actual subnets available with the above subnet mask</source>
        <translation>Zeigt die mit der obigen Subnetzmaske verfügbaren Subnetze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of Host Id&apos;s per subnet</source>
        <translation>Anzahl Host-IDs je Subnetz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays the number of host id&apos;s for each available subnet</source>
        <translation>Zeigt die Anzahl Host-IDs je verfügbarem Subnetz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Host Id&apos;s wasted with this subnet mask</source>
        <translation>Verschwendete Host-IDs mit dieser Subnetzmaske</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays the number of host id&apos;s wasted when using this calculated subnet mask</source>
        <translation>Zeigt die Anzahl Host-IDs, die mit dieser Subnetzmaske verschwendet werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. Display Address Range</source>
        <translation>3. Adressbereich anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display Address Range</source>
        <translation>Adressbereich anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to display the TCP/IP Address Range for the given Network Address and Subnet Mask</source>
        <translation>Hier klicken, um den TCP/IP-Adressbereich für Netzwerkadresse und Subnetzmaske anzuzeigen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Displays the TCP/IP address range</source>
        <translation>Zeigt den TCP/IP-Adressbereich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address ranges</source>
        <translation>Adressbereiche</translation>
    </message>
</context>
<context>
    <name>corvane::vlsm::AddressCheck</name>
    <message>
        <location filename="../vlsm/wizardrules.cpp" line="+42"/>
        <location line="+49"/>
        <source>Please enter a class C address</source>
        <translation>Bitte eine Klasse-C-Adresse eingeben</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Entered number must be between 0 and 255</source>
        <translation>Die eingegebene Zahl muss zwischen 0 und 255 liegen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Please choose a value</source>
        <translation>Bitte einen Wert wählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Number of subnets mudt be 1 to 30 - Try again</source>
        <translation>Anzahl Subnetze muss 1 bis 30 sein – bitte erneut</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Number of segments chosen is </source>
        <translation>Gewählte Anzahl Segmente: </translation>
    </message>
</context>
<context>
    <name>corvane::vlsm::VlsmAllocation</name>
    <message>
        <location filename="../vlsm/vlsmallocation.cpp" line="+93"/>
        <source>Class C segment cant handle </source>
        <translation>Ein Klasse-C-Segment schafft keine </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hosts in a subnet</source>
        <translation>Hosts in einem Subnetz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a number between 1 and 62</source>
        <translation>Bitte eine Zahl zwischen 1 und 62 eingeben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter data in all fields</source>
        <translation>Bitte alle Felder ausfüllen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Segment </source>
        <translation>Segment </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> has </source>
        <translation> hat </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> hosts</source>
        <translation> Hosts</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot assign a subnet mask to subnet </source>
        <translation>Keine Subnetzmaske zuweisbar für Subnetz </translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Subnet </source>
        <translation>Subnetz </translation>
    </message>
    <message>
        <location line="-1"/>
        <source> lower address is </source>
        <translation> untere Adresse ist </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> upper address is </source>
        <translation> obere Adresse ist </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet mask for segment </source>
        <translation>Subnetzmaske für Segment </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> is 255.255.255.</source>
        <translation> ist 255.255.255.</translation>
    </message>
</context>
<context>
    <name>corvane::vlsm::VlsmWindow</name>
    <message>
        <location filename="../vlsm/vlsmwindow.cpp" line="+40"/>
        <source>TCP/IP Class C VLSM Assistant</source>
        <translation>TCP/IP-VLSM-Assistent Klasse C</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter details as instructed below</source>
        <translation>Bitte die Angaben wie unten beschrieben eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to the Class C Variable Subnet Wizard</source>
        <translation>Willkommen beim VLSM-Assistenten für Klasse C</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This subnet wizard will calculate variable subnet masks for your Class C address. Please enter your Class C address then click the continue button to continue.</source>
        <translation>Dieser Assistent berechnet variable Subnetzmasken für Ihre Klasse-C-Adresse. Bitte die Klasse-C-Adresse eingeben und dann auf Weiter klicken.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The wizard uses this area to question your subnet requirements</source>
        <translation>Hier fragt der Assistent Ihren Subnetzbedarf ab</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid Input - Numerics Only</source>
        <translation>Ungültige Eingabe – nur Ziffern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Class C address, octet %1</source>
        <translation>Klasse-C-Adresse, Oktett %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+161"/>
        <location line="+20"/>
        <location line="+22"/>
        <source>Number of subnets</source>
        <translation>Anzahl Subnetze</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Too many digits - a segment has 1 to 62 hosts</source>
        <translation>Zu viele Ziffern – ein Segment hat 1 bis 62 Hosts</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+77"/>
        <source>Hosts in subnet %1</source>
        <translation>Hosts in Subnetz %1</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>The VLSM Assistant will variably subnet the Class C address based on the entered subnets only. It does not take future subnet expansion into account in its calculations. </source>
        <translation>Der VLSM-Assistent teilt die Klasse-C-Adresse nur nach den eingegebenen Subnetzen variabel auf. Künftiges Wachstum der Subnetze berücksichtigt er nicht. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This area displays the results of the wizards calculations</source>
        <translation>Dieser Bereich zeigt die Ergebnisse des Assistenten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear Input</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to reset the wizard and start again</source>
        <translation>Hier klicken, um den Assistenten zurückzusetzen und neu zu beginnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to return to the previous window</source>
        <translation>Hier klicken, um zum vorigen Fenster zurückzukehren</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>How many segments do you have?</source>
        <translation>Wie viele Segmente haben Sie?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enter the number of hosts for each segment</source>
        <translation>Die Anzahl Hosts je Segment eingeben</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Click the Continue button below to use the wizard again</source>
        <translation>Unten auf Weiter klicken, um den Assistenten erneut zu nutzen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter your Class C address then click the Continue button to continue</source>
        <translation>Die Klasse-C-Adresse eingeben und dann auf Weiter klicken</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter your class C address and click the Continue button below to use the wizard again</source>
        <translation>Die Klasse-C-Adresse eingeben und unten auf Weiter klicken, um den Assistenten erneut zu nutzen</translation>
    </message>
</context>
<context>
    <name>corvane::vlsm::Vlsmlayout</name>
    <message>
        <location filename="../vlsm/vlsmlayout.cpp" line="+24"/>
        <source>Results of Class C VLSM Assistant</source>
        <translation>Ergebnisse des VLSM-Assistenten Klasse C</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suggested VLSM for the following subnets entered are:</source>
        <translation>Vorgeschlagenes VLSM für die eingegebenen Subnetze:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>N.B. The VLSM details calculated are suggested figures only</source>
        <translation>Hinweis: Die berechneten VLSM-Angaben sind nur Vorschläge</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Results of Class C VLSM Assistant are:</source>
        <translation>Ergebnisse des VLSM-Assistenten Klasse C:</translation>
    </message>
</context>
</TS>
