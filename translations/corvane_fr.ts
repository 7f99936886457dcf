<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ResultsOutput</name>
    <message>
        <location filename="../output/resultscommands.cpp" line="+96"/>
        <source>Written to %1</source>
        <translation>Écrit dans %1</translation>
    </message>
</context>
<context>
    <name>corvane::app</name>
    <message>
        <location filename="../app/launch.cpp" line="+74"/>
        <source>the output could not be written: %1</source>
        <translation>la sortie n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1; this start runs on its own</source>
        <translation>%1 ; ce lancement s&apos;exécute seul</translation>
    </message>
    <message>
        <location filename="../app/startarguments.cpp" line="+31"/>
        <source>Run &apos;%1 --help&apos; for the options and the names of the tools.</source>
        <translation>Lancez « %1 --help » pour les options et les noms des outils.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tools (--tool NAME):</source>
        <translation>Outils (--tool NOM) :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A program that runs already opens what a later start names and comes to the
front, and the later start ends, unless the settings allow several instances.
Exit status: 0 success, 2 wrong usage, 4 the output could not be written.
</source>
        <translation>Un programme déjà lancé ouvre ce qu&apos;un lancement ultérieur désigne et passe au
premier plan ; ce lancement se termine, sauf si plusieurs instances sont permises.
Code de sortie : 0 succès, 2 mauvais usage, 4 la sortie n&apos;a pas pu être écrite.
</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a plain file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be opened as a plan: %2</source>
        <translation>%1 ne peut pas être ouvert comme plan : %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Usage: %1 [--tool NAME]... [ADDRESS | PREFIX | PLAN]</source>
        <translation>Usage : %1 [--tool NOM]... [ADRESSE | PRÉFIXE | PLAN]</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TCP/IP Corvane: subnets, addresses and address plans for IPv4 and IPv6 networks.</source>
        <translation>TCP/IP Corvane : sous-réseaux, adresses et plans d&apos;adressage pour réseaux IPv4 et IPv6.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et se termine.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Affiche la version du programme et se termine.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the tool of this name (see Tools below); may be given more than once.</source>
        <translation>Ouvre l&apos;outil de ce nom (voir Outils ci-dessous) ; peut être donné plusieurs fois.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADDRESS</source>
        <translation>ADRESSE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An IPv4 or IPv6 address or prefix, such as 10.0.0.0/8, 2001:db8::/32 or 192.168.1.7 255.255.255.0 (one argument or two), opened in the Classless Calculator.</source>
        <translation>Une adresse ou un préfixe IPv4 ou IPv6, comme 10.0.0.0/8, 2001:db8::/32 ou 192.168.1.7 255.255.255.0 (un argument ou deux), ouvert dans la calculatrice sans classe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PLAN</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A plan file saved by the Address Planner, opened in the planner.</source>
        <translation>Un fichier de plan enregistré par le planificateur d&apos;adresses, ouvert dans le planificateur.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>unknown tool &quot;%1&quot;; the tools are %2</source>
        <translation>outil inconnu « %1 » ; les outils sont %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&quot;%1&quot; is not an address, a prefix or a plan file: %2</source>
        <translation>« %1 » n&apos;est ni une adresse, ni un préfixe, ni un fichier de plan : %2</translation>
    </message>
</context>
<context>
    <name>corvane::app::AboutWindow</name>
    <message>
        <location filename="../app/aboutwindow.cpp" line="+27"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> for Win95</source>
        <translation> pour Win95</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TCP/IP Corvane chooses subnet masks, checks addresses against masks, plans class C VLSM blocks and converts numbers and MAC addresses for people who lay out IPv4 networks by hand.</source>
        <translation>TCP/IP Corvane choisit les masques de sous-réseau, vérifie les adresses par rapport aux masques, planifie les blocs VLSM de classe C et convertit nombres et adresses MAC pour ceux qui conçoivent des réseaux IPv4 à la main.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It sends and receives nothing over the network: every result is worked out on this computer and can be saved or printed.</source>
        <translation>Il n&apos;envoie et ne reçoit rien sur le réseau : chaque résultat est calculé sur cet ordinateur et peut être enregistré ou imprimé.</translation>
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
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to quit the application</source>
        <translation>Cliquez ici pour quitter l&apos;application</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP/IP &amp;Calculator</source>
        <translation>&amp;Calculatrice TCP/IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP/IP Calculator</source>
        <translation>Calculatrice TCP/IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to start the TCP/IP Calculator for validation of an IP address against a subnet mask</source>
        <translation>Cliquez ici pour lancer la calculatrice TCP/IP et valider une adresse IP par rapport à un masque de sous-réseau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TCP/IP &amp;Subnetter</source>
        <translation>&amp;Sous-réseaux TCP/IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP/IP Subnetter</source>
        <translation>Sous-réseaux TCP/IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to start the TCP/IP Subnetter for calculating the right subnet mask to use for a given network address</source>
        <translation>Cliquez ici pour lancer l&apos;outil Sous-réseaux TCP/IP et calculer le bon masque de sous-réseau pour une adresse réseau donnée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Class C &amp;VLSM Assistant</source>
        <translation>Assistant &amp;VLSM classe C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class C VLSM Assistant</source>
        <translation>Assistant VLSM classe C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to calculate VLSM for up to 30 subnets for a Class C IP Address</source>
        <translation>Cliquez ici pour calculer un VLSM de 30 sous-réseaux au plus pour une adresse IP de classe C</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;MAC Converter</source>
        <translation>Convertisseur &amp;MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC Converter</source>
        <translation>Convertisseur MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for the MAC address conversion utility</source>
        <translation>Cliquez ici pour l&apos;utilitaire de conversion d&apos;adresses MAC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Bin/Dec/Hex</source>
        <translation>&amp;Bin/Déc/Hex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bin/Dec/Hex</source>
        <translation>Bin/Déc/Hex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for a Binary/Decimal/Hexadecimal Calculator</source>
        <translation>Cliquez ici pour une calculatrice binaire/décimal/hexadécimal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Common &amp;Lists</source>
        <translation>&amp;Listes usuelles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Common Lists</source>
        <translation>Listes usuelles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for commmon listings of TCP/UDP port numbers, TCP/IP Multicast addresses and ethernet MAC vendor codes</source>
        <translation>Cliquez ici pour les listes usuelles des numéros de port TCP/UDP, des adresses multicast TCP/IP et des codes constructeur MAC Ethernet</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Look Up</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to look up a port, a service or the vendor of a MAC address in the system&apos;s databases</source>
        <translation>Cliquez ici pour rechercher un port, un service ou le constructeur d&apos;une adresse MAC dans les bases du système</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save results</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to save the results of the Subnetter and VLSM output to an ASCII file</source>
        <translation>Cliquez ici pour enregistrer les résultats des outils Sous-réseaux et VLSM dans un fichier ASCII</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print results</source>
        <translation>Imprimer les résultats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to print the results of the Subnetter and VLSM output</source>
        <translation>Cliquez ici pour imprimer les résultats des outils Sous-réseaux et VLSM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to details about the program</source>
        <translation>Cliquez ici pour des détails sur le programme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help (Windows format)</source>
        <translation>&amp;Aide (format Windows)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for Windows Help</source>
        <translation>Cliquez ici pour l&apos;aide Windows</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help (&amp;WWW format)</source>
        <translation>Aide (format &amp;WWW)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web help</source>
        <translation>Aide web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for help in HTML (web) format</source>
        <translation>Cliquez ici pour l&apos;aide au format HTML (web)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Show or hide the help text</source>
        <translation>Afficher ou masquer le texte d&apos;aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here hide/show the help text area immediately below this button</source>
        <translation>Cliquez ici pour masquer/afficher la zone d&apos;aide juste sous ce bouton</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Classless Calculator</source>
        <translation>Calculatrice sans classe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for the classless calculator: IPv4 and IPv6 prefixes, splitting into subnets and summarising</source>
        <translation>Cliquez ici pour la calculatrice sans classe : préfixes IPv4 et IPv6, découpage en sous-réseaux et agrégation</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Address Planner</source>
        <translation>Planificateur d&apos;adresses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to plan named segments of any size inside an IPv4 or IPv6 block</source>
        <translation>Cliquez ici pour planifier des segments nommés de toute taille dans un bloc IPv4 ou IPv6</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Prefix Lists</source>
        <translation>Listes de préfixes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to merge, subtract, intersect and compare whole lists of IPv4 and IPv6 prefixes</source>
        <translation>Cliquez ici pour fusionner, soustraire, croiser et comparer des listes entières de préfixes IPv4 et IPv6</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This Computer&apos;s &amp;Networks</source>
        <translation>&amp;Réseaux de cet ordinateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This Computer&apos;s Networks</source>
        <translation>Réseaux de cet ordinateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to see this computer&apos;s networks and fill a tool with one</source>
        <translation>Cliquez ici pour voir les réseaux de cet ordinateur et en reporter un dans un outil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cascade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tile &amp;Horizontally</source>
        <translation>Mosaïque &amp;horizontale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tile Horizontally</source>
        <translation>Mosaïque horizontale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tile &amp;Vertically</source>
        <translation>Mosaïque &amp;verticale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tile Vertically</source>
        <translation>Mosaïque verticale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Arrange</source>
        <translation>&amp;Réorganiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange</source>
        <translation>Réorganiser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export as &amp;CSV...</source>
        <translation>Exporter en &amp;CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to export the results of the Subnetter and VLSM output as a table for a spreadsheet</source>
        <translation>Cliquez ici pour exporter les résultats des outils Sous-réseaux et VLSM sous forme de tableau pour un tableur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to see the printout of the results before printing it</source>
        <translation>Cliquez ici pour voir l&apos;impression des résultats avant de l&apos;imprimer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export as P&amp;DF...</source>
        <translation>Exporter en P&amp;DF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to write the printout of the results into a PDF file</source>
        <translation>Cliquez ici pour écrire l&apos;impression des résultats dans un fichier PDF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open Plan...</source>
        <translation>&amp;Ouvrir un plan...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Plan</source>
        <translation>Ouvrir un plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to open an address plan saved by the Address Planner</source>
        <translation>Cliquez ici pour ouvrir un plan d&apos;adressage enregistré par le planificateur d&apos;adresses</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Plan &amp;As...</source>
        <translation>Enregistrer le plan so&amp;us...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Plan As</source>
        <translation>Enregistrer le plan sous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to save the address plan under a new name</source>
        <translation>Cliquez ici pour enregistrer le plan d&apos;adressage sous un nouveau nom</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Import CSV into Plan...</source>
        <translation>Impor&amp;ter un CSV dans le plan...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import CSV into Plan</source>
        <translation>Importer un CSV dans le plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to bring prefixes from a CSV file, such as a NetBox or phpIPAM export, into the Address Planner</source>
        <translation>Cliquez ici pour importer dans le planificateur d&apos;adresses les préfixes d&apos;un fichier CSV, comme un export NetBox ou phpIPAM</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export Plan for &amp;NetBox...</source>
        <translation>Exporter le plan pour &amp;NetBox...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Plan for NetBox</source>
        <translation>Exporter le plan pour NetBox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to write the address plan as a CSV file that NetBox&apos;s prefix import takes</source>
        <translation>Cliquez ici pour écrire le plan d&apos;adressage dans un fichier CSV que l&apos;import de préfixes de NetBox accepte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Se&amp;ttings...</source>
        <translation>Paramè&amp;tres...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to choose the language, the theme, what shows at start-up, the web browser and the rule for links in new plans</source>
        <translation>Cliquez ici pour choisir la langue, le thème, ce qui s&apos;affiche au démarrage, le navigateur web et la règle des liaisons dans les nouveaux plans</translation>
    </message>
</context>
<context>
    <name>corvane::app::GettingStartedWindow</name>
    <message>
        <location filename="../app/gettingstartedwindow.cpp" line="+28"/>
        <source>Getting Started</source>
        <translation>Prise en main</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Welcome to the new TCP/IP Corvane for Win95</source>
        <translation>Bienvenue dans le nouveau TCP/IP Corvane pour Win95</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is the all new TCP/IP Corvane. To get started, click on one of the buttons on the above toolbar to start using that function. As you move your mouse around the toolbar buttons and active windows, the area immediately below the toolbar will display a brief description of what your mouse is pointing to. Dont forget to view the new web based help by clicking on the toolbar button that depicts a picture of a web. This will guide you through some of the functions of the program, as well as providing a handy quick TCP/IP tutorial for the new user.</source>
        <translation>Voici le tout nouveau TCP/IP Corvane. Pour commencer, cliquez sur l&apos;un des boutons de la barre d&apos;outils ci-dessus pour utiliser la fonction correspondante. Lorsque vous déplacez la souris sur les boutons de la barre d&apos;outils et les fenêtres actives, la zone juste sous la barre d&apos;outils affiche une brève description de l&apos;élément pointé. N&apos;oubliez pas de consulter la nouvelle aide web en cliquant sur le bouton de la barre d&apos;outils qui représente une toile d&apos;araignée. Elle vous guidera à travers certaines fonctions du programme et offre aussi un petit tutoriel TCP/IP pratique pour le nouvel utilisateur.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This window will self destruct in</source>
        <translation>Cette fenêtre s&apos;autodétruira dans</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close This Window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show at start-up</source>
        <translation>Afficher au démarrage</translation>
    </message>
</context>
<context>
    <name>corvane::app::MainWindow</name>
    <message>
        <location filename="../app/mainwindow.cpp" line="+54"/>
        <source>Welcome to the New TCP/IP Corvane</source>
        <translation>Bienvenue dans le nouveau TCP/IP Corvane</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close This Window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
</context>
<context>
    <name>corvane::app::PlanDocuments</name>
    <message>
        <location filename="../app/plandocuments.cpp" line="+84"/>
        <source>No plans yet</source>
        <translation>Aucun plan pour l&apos;instant</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
</context>
<context>
    <name>corvane::app::SettingsDialog</name>
    <message>
        <location filename="../app/settingsdialog.cpp" line="+27"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+14"/>
        <source>System</source>
        <translation>Système</translation>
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
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A new language takes effect when the program starts next.</source>
        <translation>Une nouvelle langue prend effet au prochain démarrage du programme.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Theme:</source>
        <translation>&amp;Thème :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow &amp;several instances of the program</source>
        <translation>Autoriser plusieurs &amp;instances du programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the splash window at start-&amp;up</source>
        <translation>Afficher l&apos;écran d&apos;acc&amp;ueil au démarrage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;Getting Started at start-up</source>
        <translation>Afficher Prise en main au démarra&amp;ge</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>none chosen</source>
        <translation>aucun choisi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the web browser</source>
        <translation>Choisir le navigateur web</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Web browser:</source>
        <translation>Navigateur &amp;web :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New &amp;plans give links of 2 hosts a /31 (RFC 3021)</source>
        <translation>Les nouveaux pla&amp;ns donnent un /31 aux liaisons de 2 hôtes (RFC 3021)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Programs (*)</source>
        <translation>Programmes (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The web browser must be a program file:</source>
        <translation>Le navigateur web doit être un fichier programme :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The web browser could not be kept:</source>
        <translation>Le navigateur web n&apos;a pas pu être conservé :</translation>
    </message>
</context>
<context>
    <name>corvane::app::SingleInstance</name>
    <message>
        <location filename="../app/singleinstance.cpp" line="+45"/>
        <source>cannot take the lock %1</source>
        <translation>impossible de prendre le verrou %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the running program cannot be reached: %1</source>
        <translation>le programme en cours est injoignable : %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the running program did not answer</source>
        <translation>le programme en cours n&apos;a pas répondu</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot listen on %1: %2</source>
        <translation>impossible d&apos;écouter sur %1 : %2</translation>
    </message>
</context>
<context>
    <name>corvane::app::SplashWindow</name>
    <message>
        <location filename="../app/splashwindow.cpp" line="+37"/>
        <source> for Win95</source>
        <translation> pour Win95</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subnet masks, address ranges, VLSM plans and conversions for IPv4 networks, worked out on your own desk.</source>
        <translation>Masques de sous-réseau, plages d&apos;adresses, plans VLSM et conversions pour réseaux IPv4, calculés sur votre propre bureau.</translation>
    </message>
</context>
<context>
    <name>corvane::calculator::BinaryRuns</name>
    <message>
        <location filename="../calculator/binaryruns.cpp" line="+58"/>
        <source>network bits %1</source>
        <translation>bits de réseau %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>subnet bits %1</source>
        <translation>bits de sous-réseau %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>host bits %1</source>
        <translation>bits d&apos;hôte %1</translation>
    </message>
</context>
<context>
    <name>corvane::calculator::CalculatorWindow</name>
    <message>
        <location filename="../calculator/calculatorwindow.cpp" line="+108"/>
        <source>Invalid Input - Enter Numerics Only</source>
        <translation>Saisie invalide - chiffres uniquement</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TCP/IP Calculator</source>
        <translation>Calculatrice TCP/IP</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welcome to the TCP/IP Calculator</source>
        <translation>Bienvenue dans la calculatrice TCP/IP</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. Enter Calculator Options</source>
        <translation>1. Options de la calculatrice</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Address/Mask in Binary </source>
        <translation>Adresse/masque en binaire </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click here to display the calculated address and mask in colour-coded binary</source>
        <translation>Cliquez ici pour afficher l&apos;adresse et le masque calculés en binaire, en couleurs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enable Subnet Zero</source>
        <translation>Activer le sous-réseau zéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click this field to enable subnet zero calculations</source>
        <translation>Cochez cette case pour activer les calculs avec le sous-réseau zéro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>IP Address Reference</source>
        <translation>Référence des adresses IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This frame provides a handy reference for IP class address boundaries</source>
        <translation>Ce cadre donne un rappel pratique des limites des classes d&apos;adresses IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Class A -&gt; 1.x.x.x to 126.x.x.x</source>
        <translation>1. Classe A -&gt; 1.x.x.x à 126.x.x.x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2. Class B -&gt; 128.0.x.x to 191.255.x.x</source>
        <translation>2. Classe B -&gt; 128.0.x.x à 191.255.x.x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Class C -&gt; 192.0.0.x to 223.255.255.x</source>
        <translation>3. Classe C -&gt; 192.0.0.x à 223.255.255.x</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2. Enter IP Address and Subnet Mask</source>
        <translation>2. Saisir l&apos;adresse IP et le masque de sous-réseau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter the TCP/IP Address in the top four (4) fields</source>
        <translation>Saisissez l&apos;adresse TCP/IP dans les quatre (4) champs du haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the TCP/IP subnet mask in the bottom four (4) fields</source>
        <translation>Saisissez le masque de sous-réseau TCP/IP dans les quatre (4) champs du bas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>IP Address, octet %1</source>
        <translation>Adresse IP, octet %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet Mask, octet %1</source>
        <translation>Masque de sous-réseau, octet %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Validate Address</source>
        <translation>Valider l&apos;adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to validate the IP address</source>
        <translation>Cliquez ici pour valider l&apos;adresse IP</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move the slider sideways to change the subnet mask you require</source>
        <translation>Déplacez le curseur latéralement pour choisir le masque de sous-réseau voulu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subnet mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address in Binary</source>
        <translation>Adresse en binaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mask in Binary</source>
        <translation>Masque en binaire</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Network in Red</source>
        <translation>Réseau en rouge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subnet in Blue</source>
        <translation>Sous-réseau en bleu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Host in Yellow</source>
        <translation>Hôte en jaune</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. IP Calculator Validation Results and Address Breakdown Details</source>
        <translation>3. Résultats de validation et détail de l&apos;adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The IP validation results and address breakdown details are contained in this frame</source>
        <translation>Ce cadre contient les résultats de validation IP et le détail de l&apos;adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address Valid with this mask</source>
        <translation>Adresse valide avec ce masque</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Class of IP Address</source>
        <translation>Classe de l&apos;adresse IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The class of IP address is shown in this field</source>
        <translation>Ce champ indique la classe de l&apos;adresse IP</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Network </source>
        <translation>Réseau </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The network component of the address is shown in this field</source>
        <translation>Ce champ indique la partie réseau de l&apos;adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subnet </source>
        <translation>Sous-réseau </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The subnet component of the address is shown in this field</source>
        <translation>Ce champ indique la partie sous-réseau de l&apos;adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host </source>
        <translation>Hôte </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The host component of the IP address is shown in this field</source>
        <translation>Ce champ indique la partie hôte de l&apos;adresse IP</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Network Address</source>
        <translation>Adresse réseau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The full network address is shown in this field</source>
        <translation>Ce champ indique l&apos;adresse réseau complète</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Subnet Address</source>
        <translation>Adr. sous-réseau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The full subnet address is shown in this field</source>
        <translation>Ce champ indique l&apos;adresse de sous-réseau complète</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host Address</source>
        <translation>Adresse d&apos;hôte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The full host address is shown in this field</source>
        <translation>Ce champ indique l&apos;adresse d&apos;hôte complète</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>4. IP Address Subnet Details</source>
        <translation>4. Détails du sous-réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The IP Address Subnet details are contained in this frame</source>
        <translation>Ce cadre contient les détails du sous-réseau de l&apos;adresse IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP Address Subnet Details</source>
        <translation>Détails du sous-réseau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In Subnet Address Range</source>
        <translation>Plage du sous-réseau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TO</source>
        <translation>À</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Broadcast Address</source>
        <translation>Adresse de diffusion</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to end the calculator</source>
        <translation>Cliquez ici pour fermer la calculatrice</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear Input</source>
        <translation>Effacer la saisie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to clear the input fields</source>
        <translation>Cliquez ici pour effacer les champs de saisie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to clear all the fields</source>
        <translation>Cliquez ici pour effacer tous les champs</translation>
    </message>
</context>
<context>
    <name>corvane::calculator::ResultPanels</name>
    <message>
        <location filename="../calculator/addresscheck.cpp" line="+24"/>
        <source>Please enter data in all fields</source>
        <translation>Veuillez remplir tous les champs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Address must start in range 1 to 223</source>
        <translation>Adresse IP invalide - Raison : l&apos;adresse doit commencer entre 1 et 223</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Address and/or mask fields must be between 0 and 255</source>
        <translation>Adresse IP invalide - Raison : les champs d&apos;adresse et/ou de masque doivent être entre 0 et 255</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid IP Address - Reason: Address used for loopback</source>
        <translation>Adresse IP invalide - Raison : adresse utilisée pour le bouclage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect Subnet Mask - Reason: Class A subnet mask must start with 255</source>
        <translation>Masque de sous-réseau incorrect - Raison : un masque de classe A doit commencer par 255</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect Subnet Mask- Reason: Class B subnet mask must start with 255.255.x.x</source>
        <translation>Masque de sous-réseau incorrect - Raison : un masque de classe B doit commencer par 255.255.x.x</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect Subnet Mask  - Reason: Class C subnet mask must start with 255.255.255.x</source>
        <translation>Masque de sous-réseau incorrect  - Raison : un masque de classe C doit commencer par 255.255.255.x</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid subnet mask - Reason: Values can only be 0, 192, 224, 240, 248, 252 and 255. 128 and 254 can also be used by Class A and B addresses</source>
        <translation>Masque de sous-réseau invalide - Raison : les valeurs ne peuvent être que 0, 192, 224, 240, 248, 252 et 255. 128 et 254 sont aussi permis pour les adresses de classe A et B</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid mask - Reason: This program doesnt support host subnet masks</source>
        <translation>Masque invalide - Raison : ce programme ne prend pas en charge les masques d&apos;hôte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Host all binary zeroes</source>
        <translation>Adresse IP invalide - Raison : hôte tout à zéro en binaire</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Host address is all binary zeroes</source>
        <translation>Adresse IP invalide - Raison : l&apos;adresse d&apos;hôte est tout à zéro en binaire</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Host is broadcast address</source>
        <translation>Adresse IP invalide - Raison : l&apos;hôte est l&apos;adresse de diffusion</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Using Subnet Zero</source>
        <translation>Adresse IP invalide - Raison : utilise le sous-réseau zéro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Using subnet zero</source>
        <translation>Adresse IP invalide - Raison : utilise le sous-réseau zéro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Subnet is broadcast subnet</source>
        <translation>Adresse IP invalide - Raison : le sous-réseau est le sous-réseau de diffusion</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>corvane::classless</name>
    <message>
        <location filename="../classless/prefixdetails.cpp" line="+38"/>
        <source>Reverse DNS zones</source>
        <translation>Zones DNS inverses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 zones cover this /%2 exactly</source>
        <translation>%1 zones couvrent exactement ce /%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The fewest reverse-DNS zones that together cover the prefix exactly</source>
        <translation>Le plus petit nombre de zones DNS inverses couvrant exactement le préfixe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reverse DNS zone</source>
        <translation>Zone DNS inverse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the zone that holds this /</source>
        <translation>la zone qui contient ce /</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (off the octet boundaries)</source>
        <translation> (hors des limites d&apos;octet)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (off the nibble boundaries)</source>
        <translation> (hors des limites de quartet)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RFC 2317 delegation</source>
        <translation>Délégation RFC 2317</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name its /24&apos;s zone delegates it under</source>
        <translation>le nom sous lequel la zone de son /24 le délègue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name under which the /24&apos;s zone delegates this block (RFC 2317: first address, &quot;/&quot;, prefix length)</source>
        <translation>Le nom sous lequel la zone du /24 délègue ce bloc (RFC 2317 : première adresse, « / », longueur de préfixe)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RFC 4183 delegation</source>
        <translation>Délégation RFC 4183</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the same without a &quot;/&quot;</source>
        <translation>le même sans « / »</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The delegation name with &quot;-&quot; in place of &quot;/&quot; (RFC 4183)</source>
        <translation>Le nom de délégation avec « - » à la place de « / » (RFC 4183)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PTR name</source>
        <translation>Nom PTR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of the address typed</source>
        <translation>de l&apos;adresse saisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name under in-addr.arpa or ip6.arpa that holds the address&apos;s reverse record</source>
        <translation>Le nom sous in-addr.arpa ou ip6.arpa qui porte l&apos;enregistrement inverse de l&apos;adresse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Embedded IPv4</source>
        <translation>IPv4 intégrée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Embedded IPv4 (%1)</source>
        <translation>IPv4 intégrée (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The IPv4 address inside the IPv6 address: NAT64, 6to4, mapped, compatible or Teredo</source>
        <translation>L&apos;adresse IPv4 contenue dans l&apos;adresse IPv6 : NAT64, 6to4, mappée, compatible ou Teredo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EUI-64 MAC</source>
        <translation>MAC EUI-64</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>behind the modified EUI-64 interface identifier</source>
        <translation>derrière l&apos;identifiant d&apos;interface EUI-64 modifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The MAC address the interface identifier was made from (ff:fe in its middle, the universal/local bit inverted)</source>
        <translation>L&apos;adresse MAC dont est issu l&apos;identifiant d&apos;interface (ff:fe au milieu, bit universel/local inversé)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solicited-node group</source>
        <translation>Groupe du nœud sollicité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of the address typed (RFC 4291)</source>
        <translation>de l&apos;adresse saisie (RFC 4291)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The multicast group a host joins for the address: ff02::1:ff00:0/104 and its last 24 bits</source>
        <translation>Le groupe multicast qu&apos;un hôte rejoint pour l&apos;adresse : ff02::1:ff00:0/104 et ses 24 derniers bits</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Global ID</source>
        <translation>ID global</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>looks random, as RFC 4193 asks</source>
        <translation>semble aléatoire, comme le demande la RFC 4193</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The 40-bit global ID of the unique local prefix, which RFC 4193 asks to be random</source>
        <translation>L&apos;ID global de 40 bits du préfixe local unique, que la RFC 4193 demande aléatoire</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>First subnets</source>
        <translation>Premiers sous-réseaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its first /64s</source>
        <translation>ses premiers /64</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first /64s of the prefix, one for each link</source>
        <translation>Les premiers /64 du préfixe, un par lien</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>network bits %1</source>
        <translation>bits de réseau %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>host bits %1</source>
        <translation>bits d&apos;hôte %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expanded address</source>
        <translation>Adresse développée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expanded network</source>
        <translation>Réseau développé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prefix length</source>
        <translation>Longueur de préfixe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Netmask</source>
        <translation>Masque de réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wildcard mask</source>
        <translation>Masque générique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broadcast</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none in a /</source>
        <translation>aucune dans un /</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (RFC 3021)</source>
        <translation> (RFC 3021)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last address</source>
        <translation>Dernière adresse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IPv6 has no broadcast: every address counts</source>
        <translation>IPv6 n&apos;a pas de diffusion : chaque adresse compte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a point-to-point link (RFC 3021)</source>
        <translation>une liaison point à point (RFC 3021)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a single host</source>
        <translation>un hôte unique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First host</source>
        <translation>Premier hôte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last host</source>
        <translation>Dernier hôte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Addresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usable hosts</source>
        <translation>Hôtes utilisables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Classful class</source>
        <translation>Classe (classful)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for reference</source>
        <translation>pour référence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
</context>
<context>
    <name>corvane::classless::ClasslessWindow</name>
    <message>
        <location filename="../classless/classlesswindow.cpp" line="+34"/>
        <source>Classless Calculator</source>
        <translation>Calculatrice sans classe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Prefix or address:</source>
        <translation>Préfixe ou adresse :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>10.20.30.40/14   2001:db8::1/48</source>
        <translation>10.20.30.40/14   2001:db8::1/48</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type an IPv4 or IPv6 address, with a prefix length (/24), a netmask, a wildcard mask or a hexadecimal mask, or alone for a single host</source>
        <translation>Saisissez une adresse IPv4 ou IPv6, avec une longueur de préfixe (/24), un masque de réseau, un masque générique ou un masque hexadécimal, ou seule pour un hôte unique</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>How the input was read, or exactly what is wrong with it</source>
        <translation>Comment la saisie a été lue, ou ce qui ne va pas exactement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Results</source>
        <translation>&amp;Résultats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;plit</source>
        <translation>&amp;Découpage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ummarise</source>
        <translation>&amp;Agrégation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;ange</source>
        <translation>&amp;Plage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The prefix&apos;s results, its split into subnets, the summary of a list of prefixes, and an address range as prefixes</source>
        <translation>Les résultats du préfixe, son découpage en sous-réseaux, l&apos;agrégation d&apos;une liste de préfixes et une plage d&apos;adresses en préfixes</translation>
    </message>
</context>
<context>
    <name>corvane::classless::GeneratorBar</name>
    <message>
        <location filename="../classless/generatorbar.cpp" line="+23"/>
        <source>&amp;New ULA /48</source>
        <translation>&amp;Nouveau ULA /48</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New unique local /48</source>
        <translation>Nouveau /48 local unique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Makes a unique local /48 (fd00::/8 and 40 bits from the system&apos;s random source, RFC 4193) and shows its results</source>
        <translation>Crée un /48 local unique (fd00::/8 et 40 bits de la source aléatoire du système, RFC 4193) et affiche ses résultats</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Private IPv4 len&amp;gth:</source>
        <translation>Longueur IPv4 pri&amp;vée :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Private IPv4 network length</source>
        <translation>Longueur du réseau IPv4 privé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The prefix length of the random private IPv4 network, 8 to 32</source>
        <translation>La longueur de préfixe du réseau IPv4 privé aléatoire, de 8 à 32</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Random networ&amp;k</source>
        <translation>Réseau aléa&amp;toire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Random private IPv4 network</source>
        <translation>Réseau IPv4 privé aléatoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draws a private IPv4 network of that length from 10.0.0.0/8, 172.16.0.0/12 and 192.168.0.0/16 (RFC 1918) and shows its results</source>
        <translation>Tire un réseau IPv4 privé de cette longueur dans 10.0.0.0/8, 172.16.0.0/12 et 192.168.0.0/16 (RFC 1918) et affiche ses résultats</translation>
    </message>
</context>
<context>
    <name>corvane::classless::PrefixResultsTab</name>
    <message>
        <location filename="../classless/prefixresultstab.cpp" line="+52"/>
        <source>What the block is for, from the special-purpose address registries</source>
        <translation>Ce à quoi sert le bloc, d&apos;après les registres d&apos;adresses à usage spécial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The class the address would have in classful addressing, shown for reference only</source>
        <translation>La classe qu&apos;aurait l&apos;adresse en adressage par classes, indiquée pour référence seulement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The reverse-DNS zone that holds the prefix (in-addr.arpa or ip6.arpa)</source>
        <translation>La zone DNS inverse qui contient le préfixe (in-addr.arpa ou ip6.arpa)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The addresses a host can use: a /31 has two (RFC 3021), a /32 one; IPv6 counts them all</source>
        <translation>Les adresses utilisables par un hôte : un /31 en a deux (RFC 3021), un /32 une ; IPv6 les compte toutes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 of the prefix read above; select it or right-click it to copy it</source>
        <translation>Valeur « %1 » du préfixe lu ci-dessus ; sélectionnez-la ou faites un clic droit pour la copier</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Results of the prefix</source>
        <translation>Résultats du préfixe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The results of the prefix read above; select a value or right-click it to copy it</source>
        <translation>Les résultats du préfixe lu ci-dessus ; sélectionnez une valeur ou faites un clic droit pour la copier</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The address typed, in binary: the network bits in red, the host bits in olive</source>
        <translation>L&apos;adresse saisie, en binaire : les bits réseau en rouge, les bits hôte en olive</translation>
    </message>
</context>
<context>
    <name>corvane::classless::RangeTab</name>
    <message>
        <location filename="../classless/rangetab.cpp" line="+40"/>
        <source>Range:</source>
        <translation>Plage :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>first - last</source>
        <translation>première - dernière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a range of addresses as first - last; Enter turns it into prefixes</source>
        <translation>Saisissez une plage d&apos;adresses sous la forme première - dernière ; Entrée la convertit en préfixes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;To prefixes</source>
        <translation>En pré&amp;fixes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to find the fewest prefixes that cover exactly the range</source>
        <translation>Cliquez ici pour trouver le plus petit nombre de préfixes couvrant exactement la plage</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How many prefixes cover the range, or why it is not a range</source>
        <translation>Combien de préfixes couvrent la plage, ou pourquoi ce n&apos;est pas une plage</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The prefixes that cover exactly the range, lowest first; right-click to copy them</source>
        <translation>Les préfixes qui couvrent exactement la plage, du plus bas au plus haut ; clic droit pour les copier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prefixes of the range</source>
        <translation>Préfixes de la plage</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>prefix</source>
        <translation>préfixe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>prefixes</source>
        <translation>préfixes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range %1:</source>
        <translation>Plage %1 :</translation>
    </message>
</context>
<context>
    <name>corvane::classless::SplitTab</name>
    <message>
        <location filename="../classless/splittab.cpp" line="+61"/>
        <source>Into subnets of prefix length</source>
        <translation>En sous-réseaux de longueur de préfixe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Into at least N subnets</source>
        <translation>En au moins N sous-réseaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into subnets of at least H hosts</source>
        <translation>En sous-réseaux d&apos;au moins H hôtes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose how to split the prefix: by the new prefix length, by the number of subnets, or by the hosts each subnet must hold</source>
        <translation>Choisissez comment découper le préfixe : par nouvelle longueur de préfixe, par nombre de sous-réseaux ou par nombre d&apos;hôtes que chaque sous-réseau doit contenir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>/30, 64 subnets or 500 hosts</source>
        <translation>/30, 64 sous-réseaux ou 500 hôtes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The new prefix length, the number of subnets, or the hosts per subnet; Enter splits</source>
        <translation>La nouvelle longueur de préfixe, le nombre de sous-réseaux ou les hôtes par sous-réseau ; Entrée découpe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Split</source>
        <translation>Déc&amp;ouper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to split the prefix above into equal subnets</source>
        <translation>Cliquez ici pour découper le préfixe ci-dessus en sous-réseaux égaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Split how</source>
        <translation>Mode de découpage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Split value</source>
        <translation>Valeur de découpage</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The number of subnets and their size, or why the split cannot be made</source>
        <translation>Le nombre de sous-réseaux et leur taille, ou pourquoi le découpage est impossible</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The addresses and usable hosts of all the subnets together</source>
        <translation>Les adresses et hôtes utilisables de tous les sous-réseaux réunis</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Subnet that holds:</source>
        <translation>Sous-réseau contenant :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an address</source>
        <translation>une adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type an address to find the subnet that holds it; Enter goes there</source>
        <translation>Saisissez une adresse pour trouver le sous-réseau qui la contient ; Entrée y va</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Go to</source>
        <translation>A&amp;ller à</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to show and select the subnet that holds the address</source>
        <translation>Cliquez ici pour afficher et sélectionner le sous-réseau qui contient l&apos;adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The subnet that holds the address, or why there is none</source>
        <translation>Le sous-réseau qui contient l&apos;adresse, ou pourquoi il n&apos;y en a pas</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The subnets of the split; Ctrl+C copies the selected rows, the right mouse button offers Copy and Copy All</source>
        <translation>Les sous-réseaux du découpage ; Ctrl+C copie les lignes sélectionnées, le bouton droit de la souris propose Copier et Tout copier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Subnets of the split</source>
        <translation>Sous-réseaux du découpage</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt; Page</source>
        <translation>&lt; Page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to show the previous page of subnets</source>
        <translation>Cliquez ici pour afficher la page précédente de sous-réseaux</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The subnets shown on this page of a split too large for one</source>
        <translation>Les sous-réseaux affichés sur cette page d&apos;un découpage trop grand pour une seule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page &gt;</source>
        <translation>Page &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to show the next page of subnets</source>
        <translation>Cliquez ici pour afficher la page suivante de sous-réseaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to copy the selected subnets, one a line</source>
        <translation>Cliquez ici pour copier les sous-réseaux sélectionnés, un par ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to write every subnet of the split to a CSV file</source>
        <translation>Cliquez ici pour écrire chaque sous-réseau du découpage dans un fichier CSV</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Type a prefix to split in the field at the top first.</source>
        <translation>Saisissez d&apos;abord un préfixe à découper dans le champ du haut.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Subnets %1 to %2</source>
        <translation>Sous-réseaux %1 à %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Split a prefix first.</source>
        <translation>Découpez d&apos;abord un préfixe.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not in %2.</source>
        <translation>%1 n&apos;est pas dans %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is in subnet %2, %3.</source>
        <translation>%1 est dans le sous-réseau %2, %3.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 subnets are selected; a copy takes at most %2. Export as CSV writes them all.</source>
        <translation>%1 sous-réseaux sont sélectionnés ; une copie en prend au plus %2. Exporter en CSV les écrit tous.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The split has %1 subnets; a copy takes at most %2. Export as CSV writes them all.</source>
        <translation>Le découpage compte %1 sous-réseaux ; une copie en prend au plus %2. Exporter en CSV les écrit tous.</translation>
    </message>
</context>
<context>
    <name>corvane::classless::SplitTableModel</name>
    <message>
        <location filename="../classless/splittablemodel.cpp" line="+126"/>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First host</source>
        <translation>Premier hôte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last host</source>
        <translation>Dernier hôte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Broadcast</source>
        <translation>Diffusion</translation>
    </message>
</context>
<context>
    <name>corvane::classless::SplitTotals</name>
    <message>
        <location filename="../classless/splittext.cpp" line="+35"/>
        <source>In all: %1 %2, %3 usable %4</source>
        <translation>Au total : %1 %2, %3 %4 utilisables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>address</source>
        <translation>adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>addresses</source>
        <translation>adresses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>host</source>
        <translation>hôte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hosts</source>
        <translation>hôtes</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The split has %1 subnets; a CSV file takes at most %2. Split a smaller prefix, or split this one into fewer subnets.</source>
        <translation>Le découpage compte %1 sous-réseaux ; un fichier CSV en prend au plus %2. Découpez un préfixe plus petit, ou découpez celui-ci en moins de sous-réseaux.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Input: </source>
        <translation>Entrée : </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Subnet</source>
        <translation>Sous-réseau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First host</source>
        <translation>Premier hôte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last host</source>
        <translation>Dernier hôte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Broadcast</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>... and %1 more subnets (Export as CSV writes them all)</source>
        <translation>... et %1 sous-réseaux de plus (Exporter en CSV les écrit tous)</translation>
    </message>
</context>
<context>
    <name>corvane::classless::Splitrequest</name>
    <message>
        <location filename="../classless/splitrequest.cpp" line="+23"/>
        <source>Type a number of subnets as digits.</source>
        <translation>Saisissez un nombre de sous-réseaux en chiffres.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a number of hosts as digits.</source>
        <translation>Saisissez un nombre d&apos;hôtes en chiffres.</translation>
    </message>
</context>
<context>
    <name>corvane::classless::SummariseTab</name>
    <message>
        <location filename="../classless/summarisetab.cpp" line="+40"/>
        <source>Prefixes, addresses and ranges:</source>
        <translation>Préfixes, adresses et plages :</translation>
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
        <translation>Collez des préfixes, adresses ou plages (première - dernière), un par ligne ou séparés par des blancs ou des virgules ; IPv4 et IPv6 peuvent être mélangés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Covered exactly by:</source>
        <translation>Couverts exactement par :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The fewest prefixes that cover exactly the addresses of the list; right-click to copy them</source>
        <translation>Le plus petit nombre de préfixes couvrant exactement les adresses de la liste ; clic droit pour les copier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Summarise</source>
        <translation>Agré&amp;ger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to summarise the list into the fewest prefixes</source>
        <translation>Cliquez ici pour agréger la liste en un minimum de préfixes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supernet:</source>
        <translation>Super-réseau :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The one smallest prefix that holds the whole list (one per address family)</source>
        <translation>Le plus petit préfixe unique qui contient toute la liste (un par famille d&apos;adresses)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What the summary did, or which items are not read and why</source>
        <translation>Ce qu&apos;a fait l&apos;agrégation, ou quels éléments n&apos;ont pas été lus et pourquoi</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Type or paste the prefixes, addresses or ranges to summarise.</source>
        <translation>Saisissez ou collez les préfixes, adresses ou plages à agréger.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 %2 read, covered exactly by %3 %4.</source>
        <translation>%1 %2 lus, couverts exactement par %3 %4.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>item</source>
        <translation>élément</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>items</source>
        <translation>éléments</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>prefix</source>
        <translation>préfixe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>prefixes</source>
        <translation>préfixes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The supernet %1 also covers 1 address that is not in the list.</source>
        <translation>Le super-réseau %1 couvre aussi 1 adresse qui n&apos;est pas dans la liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The supernet %1 also covers %2 addresses that are not in the list.</source>
        <translation>Le super-réseau %1 couvre aussi %2 adresses qui ne sont pas dans la liste.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Summary of the list:</source>
        <translation>Agrégation de la liste :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supernet: </source>
        <translation>Super-réseau : </translation>
    </message>
</context>
<context>
    <name>corvane::common::Copysupport</name>
    <message>
        <location filename="../common/copysupport.cpp" line="+141"/>
        <location line="+17"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Copy All</source>
        <translation>Tout copier</translation>
    </message>
</context>
<context>
    <name>corvane::common::MacAddressText</name>
    <message>
        <location filename="../common/macaddresstext.cpp" line="+48"/>
        <source>one digit</source>
        <translation>un chiffre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 digits</source>
        <translation>%1 chiffres</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>A MAC address has %1 groups between &quot;%2&quot;; this text has %3.</source>
        <translation>Une adresse MAC a %1 groupes séparés par « %2 » ; ce texte en a %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The group &quot;%1&quot; has %2; groups between &quot;%3&quot; have %4.</source>
        <translation>Le groupe « %1 » a %2 ; les groupes séparés par « %3 » ont %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Type a MAC address (00:00:0C:12:34:56) or its first six digits (00:00:0C).</source>
        <translation>Saisissez une adresse MAC (00:00:0C:12:34:56) ou ses six premiers chiffres (00:00:0C).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Character %1 (&quot;%2&quot;) is neither a hexadecimal digit nor a separator (&quot;:&quot;, &quot;-&quot; or &quot;.&quot;).</source>
        <translation>Le caractère %1 (« %2 ») n&apos;est ni un chiffre hexadécimal ni un séparateur (« : », « - » ou « . »).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The text mixes the separators &quot;%1&quot; and &quot;%2&quot;; use one kind.</source>
        <translation>Le texte mélange les séparateurs « %1 » et « %2 » ; utilisez-en un seul.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A separator must stand between two groups of digits.</source>
        <translation>Un séparateur doit se trouver entre deux groupes de chiffres.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Only %1: a vendor prefix has at least six (00:00:0C), a MAC address twelve.</source>
        <translation>Seulement %1 : un préfixe constructeur en a au moins six (00:00:0C), une adresse MAC douze.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: a MAC address has twelve.</source>
        <translation>%1 : une adresse MAC en a douze.</translation>
    </message>
</context>
<context>
    <name>corvane::common::Paste</name>
    <message>
        <location filename="../common/entrytext.cpp" line="+52"/>
        <source>Cannot paste that here - an address is four numbers joined by dots, such as 192.168.1.0</source>
        <translation>Impossible de coller cela ici - une adresse est faite de quatre nombres séparés par des points, comme 192.168.1.0</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot paste that here - a mask is four numbers joined by dots, or a prefix length from /0 to /32</source>
        <translation>Impossible de coller cela ici - un masque est fait de quatre nombres séparés par des points, ou d&apos;une longueur de préfixe de /0 à /32</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Too many characters - this field takes at most %1</source>
        <translation>Trop de caractères - ce champ en accepte au plus %1</translation>
    </message>
</context>
<context>
    <name>corvane::common::Unsavedchanges</name>
    <message>
        <location filename="../common/unsavedchanges.cpp" line="+28"/>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
</context>
<context>
    <name>corvane::converters</name>
    <message>
        <location filename="../converters/macipv6.cpp" line="+15"/>
        <source>IPv6: %1</source>
        <translation>IPv6 : %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Modified EUI-64 interface ID %1</source>
        <translation>ID d&apos;interface EUI-64 modifié %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SLAAC: %1</source>
        <translation>SLAAC : %1</translation>
    </message>
</context>
<context>
    <name>corvane::converters::BinDecHexWindow</name>
    <message>
        <location filename="../converters/bindechexwindow.cpp" line="+55"/>
        <source>BINARY</source>
        <translation>BINAIRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to calculate binary conversions</source>
        <translation>Cliquez ici pour calculer les conversions depuis le binaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a Binary number up to eight (8) digits in length</source>
        <translation>Saisissez un nombre binaire de huit (8) chiffres au plus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DECIMAL</source>
        <translation>DÉCIMAL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to calculate decimal conversions</source>
        <translation>Cliquez ici pour calculer les conversions depuis le décimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a Decimal number from 0 to 255</source>
        <translation>Saisissez un nombre décimal de 0 à 255</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HEX</source>
        <translation>HEXA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to calculate hexadecimal conversions</source>
        <translation>Cliquez ici pour calculer les conversions depuis l&apos;hexadécimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a Hexadecimal number from 0 to FF</source>
        <translation>Saisissez un nombre hexadécimal de 0 à FF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Binary number</source>
        <translation>Nombre binaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decimal number</source>
        <translation>Nombre décimal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hexadecimal number</source>
        <translation>Nombre hexadécimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back One</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to remove the last number entered in the input field</source>
        <translation>Cliquez ici pour supprimer le dernier chiffre saisi dans le champ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to clear the contents of the bin/dec/hex input fields</source>
        <translation>Cliquez ici pour effacer le contenu des champs bin/déc/hex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to end the calculator</source>
        <translation>Cliquez ici pour fermer la calculatrice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to convert your inputted number to Binary/Decimal/Hex</source>
        <translation>Cliquez ici pour convertir le nombre saisi en binaire/décimal/hexa</translation>
    </message>
</context>
<context>
    <name>corvane::converters::Fields</name>
    <message>
        <location filename="../converters/macconversion.cpp" line="+26"/>
        <location filename="../converters/numberconversion.cpp" line="+25"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please type in 12 characters</source>
        <translation>Veuillez saisir 12 caractères</translation>
    </message>
    <message>
        <location line="+97"/>
        <location filename="../converters/numberconversion.cpp" line="+160"/>
        <source>Please enter a hexidecimal number</source>
        <translation>Veuillez saisir un nombre hexadécimal</translation>
    </message>
    <message>
        <location filename="../converters/numberconversion.cpp" line="-146"/>
        <source>Binary number not entered</source>
        <translation>Nombre binaire non saisi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Plese enter a decimal number between 0 and 255</source>
        <translation>Veuillez saisir un nombre décimal entre 0 et 255</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please enter data in any of the three fields</source>
        <translation>Veuillez saisir une valeur dans l&apos;un des trois champs</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Binary number not entered. Please use 0 and 1&apos;s</source>
        <translation>Nombre binaire non saisi. Utilisez des 0 et des 1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter a numeric number</source>
        <translation>Veuillez saisir un nombre</translation>
    </message>
</context>
<context>
    <name>corvane::converters::MacConverterWindow</name>
    <message>
        <location filename="../converters/macconverterwindow.cpp" line="+75"/>
        <source>Mac Converter</source>
        <translation>Convertisseur MAC</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Canonical Address</source>
        <translation>Adresse canonique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to enter a canonical format mac address</source>
        <translation>Cliquez ici pour saisir une adresse MAC au format canonique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a Canonical (e.g. Ethernet) MAC Address here</source>
        <translation>Saisissez ici une adresse MAC canonique (ex. Ethernet)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NonCanonical Address</source>
        <translation>Adresse non canonique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to enter a non-canonical format mac address</source>
        <translation>Cliquez ici pour saisir une adresse MAC au format non canonique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a Non-Canonical (e.g. Token Ring) MAC Address here</source>
        <translation>Saisissez ici une adresse MAC non canonique (ex. Token Ring)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canonical MAC address</source>
        <translation>Adresse MAC canonique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non-canonical MAC address</source>
        <translation>Adresse MAC non canonique</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Convert MAC</source>
        <translation>Convertir MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to convert the MAC address entered to the other (Non) canonical format</source>
        <translation>Cliquez ici pour convertir l&apos;adresse MAC saisie dans l&apos;autre format (non) canonique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back One</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here remove the last hexadecimal number entered</source>
        <translation>Cliquez ici pour supprimer le dernier chiffre hexadécimal saisi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to clear the input fields</source>
        <translation>Cliquez ici pour effacer les champs de saisie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to end the MAC address conversion utility</source>
        <translation>Cliquez ici pour fermer l&apos;utilitaire de conversion d&apos;adresses MAC</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The vendor of the canonical address, from the IEEE registries or the built-in vendor list</source>
        <translation>Le constructeur de l&apos;adresse canonique, d&apos;après les registres de l&apos;IEEE ou la liste intégrée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>IPv6 link-local address</source>
        <translation>Adresse IPv6 lien-local</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The IPv6 link-local address and modified EUI-64 interface identifier of the canonical address</source>
        <translation>L&apos;adresse IPv6 lien-local et l&apos;identifiant d&apos;interface EUI-64 modifié de l&apos;adresse canonique</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>/&amp;64 prefix for SLAAC:</source>
        <translation>Préfixe /&amp;64 pour SLAAC :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter an IPv6 /64 prefix here to see the SLAAC address that the canonical address takes in it</source>
        <translation>Saisissez ici un préfixe IPv6 /64 pour voir l’adresse SLAAC que l’adresse canonique y prend</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SLAAC address</source>
        <translation>Adresse SLAAC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address that stateless autoconfiguration forms from the prefix above and the canonical address</source>
        <translation>L’adresse que l’autoconfiguration sans état forme à partir du préfixe ci-dessus et de l’adresse canonique</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Vendor: looking up...</source>
        <translation>Constructeur : recherche...</translation>
    </message>
</context>
<context>
    <name>corvane::help::HelpWindow</name>
    <message>
        <location filename="../help/helpwindow.cpp" line="+34"/>
        <source>TCP/IP Corvane Help</source>
        <translation>Aide de TCP/IP Corvane</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>&amp;Contents</source>
        <translation>So&amp;mmaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
</context>
<context>
    <name>corvane::help::Helpcommands</name>
    <message>
        <location filename="../help/helpcommands.cpp" line="+43"/>
        <source>Programs (*)</source>
        <translation>Programmes (*)</translation>
    </message>
</context>
<context>
    <name>corvane::help::HtmlHelp</name>
    <message>
        <location filename="../help/htmlhelp.cpp" line="+57"/>
        <source>I need to know where your Web browser is</source>
        <translation>J&apos;ai besoin de savoir où se trouve votre navigateur web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and what web browser you are using</source>
        <translation>et quel navigateur web vous utilisez</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>Please select your preferred browser</source>
        <translation>Veuillez choisir votre navigateur préféré</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Web browser not selected</source>
        <translation>Aucun navigateur web choisi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a program</source>
        <translation>Veuillez choisir un programme</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The web browser could not be started:</source>
        <translation>Le navigateur web n&apos;a pas pu être lancé :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file could not be written:</source>
        <translation>Le fichier de paramètres n&apos;a pas pu être écrit :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The settings file could not be read:</source>
        <translation>Le fichier de paramètres n&apos;a pas pu être lu :</translation>
    </message>
</context>
<context>
    <name>corvane::interfaces</name>
    <message>
        <location filename="../interfaces/interfacetable.cpp" line="+23"/>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware address</source>
        <translation>Adresse matérielle</translation>
    </message>
    <message>
        <location filename="../interfaces/networkinterfaces.cpp" line="+34"/>
        <source>loopback</source>
        <translation>bouclage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>loopback, down</source>
        <translation>bouclage, inactive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>up</source>
        <translation>active</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>down</source>
        <translation>inactive</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>this computer has no interface &quot;%1&quot;; it has %2</source>
        <translation>cet ordinateur n&apos;a pas d&apos;interface « %1 » ; il a %2</translation>
    </message>
</context>
<context>
    <name>corvane::interfaces::InterfacesWindow</name>
    <message>
        <location filename="../interfaces/interfaceswindow.cpp" line="+34"/>
        <location line="+136"/>
        <source>This Computer&apos;s Networks</source>
        <translation>Réseaux de cet ordinateur</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>This computer&apos;s network interfaces with their addresses and prefixes</source>
        <translation>Les interfaces réseau de cet ordinateur avec leurs adresses et préfixes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Interfaces and their addresses:</source>
        <translation>&amp;Interfaces et leurs adresses :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Interfaces and their addresses</source>
        <translation>Interfaces et leurs adresses</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose an address, then a tool to fill with it; Enter or a double click fills the Classless Calculator. Loopback and down interfaces are dimmed</source>
        <translation>Choisissez une adresse, puis un outil à remplir avec ; Entrée ou un double-clic remplit la calculatrice sans classe. Les interfaces de bouclage et inactives sont grisées</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Calculator</source>
        <translation>&amp;Calculatrice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fills the Calculator with the chosen IPv4 address and its subnet mask</source>
        <translation>Remplit la calculatrice avec l&apos;adresse IPv4 choisie et son masque de sous-réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lassless Calculator</source>
        <translation>Calculatrice &amp;sans classe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fills the Classless Calculator with the chosen address and its prefix length</source>
        <translation>Remplit la calculatrice sans classe avec l&apos;adresse choisie et sa longueur de préfixe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address &amp;Planner</source>
        <translation>&amp;Planificateur d&apos;adresses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Makes the chosen address&apos;s prefix the Address Planner&apos;s parent prefix</source>
        <translation>Fait du préfixe de l&apos;adresse choisie le préfixe parent du planificateur d&apos;adresses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reads this computer&apos;s interfaces again</source>
        <translation>Relit les interfaces de cet ordinateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Closes this window</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>This computer shows no network interfaces</source>
        <translation>Cet ordinateur n&apos;affiche aucune interface réseau</translation>
    </message>
</context>
<context>
    <name>corvane::ip</name>
    <message>
        <location filename="../ip/embeddedipv4.cpp" line="+76"/>
        <source>%1 is an IPv4 prefix; a NAT64 prefix is IPv6</source>
        <translation>%1 est un préfixe IPv4 ; un préfixe NAT64 est en IPv6</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a NAT64 prefix is 32, 40, 48, 56, 64 or 96 bits long (RFC 6052), not %1: only those lengths place the IPv4 address on octet boundaries around bits 64 to 71, which stay zero</source>
        <translation>un préfixe NAT64 fait 32, 40, 48, 56, 64 ou 96 bits (RFC 6052), pas %1 : seules ces longueurs placent l&apos;adresse IPv4 sur des limites d&apos;octet autour des bits 64 à 71, qui restent à zéro</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is not a global IPv4 address: the well-known prefix must not be used with it (RFC 6052 section 3.1)</source>
        <translation>%1 n&apos;est pas une adresse IPv4 globale : le préfixe bien connu ne doit pas être utilisé avec elle (RFC 6052 section 3.1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is not in %2</source>
        <translation>%1 n&apos;est pas dans %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>bits 64 to 71 of %1 are not zero, as RFC 6052 asks of an address with an IPv4 address inside</source>
        <translation>les bits 64 à 71 de %1 ne sont pas à zéro, comme la RFC 6052 l&apos;exige d&apos;une adresse contenant une adresse IPv4</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>cone NAT</source>
        <translation>NAT à cône</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>restricted NAT</source>
        <translation>NAT restreint</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>U bit set</source>
        <translation>bit U positionné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>G bit set</source>
        <translation>bit G positionné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>random bits %1</source>
        <translation>bits aléatoires %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>not a global IPv4 address: the well-known prefix must not carry it</source>
        <translation>pas une adresse IPv4 globale : le préfixe bien connu ne doit pas la porter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT64 in %1</source>
        <translation>NAT64 dans %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>6to4 (2002::/16)</source>
        <translation>6to4 (2002::/16)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the 6to4 router of %1</source>
        <translation>le routeur 6to4 de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4-mapped (::ffff:0:0/96)</source>
        <translation>IPv4 mappée (::ffff:0:0/96)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4-compatible (::/96)</source>
        <translation>IPv4 compatible (::/96)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deprecated by RFC 4291</source>
        <translation>déconseillé par la RFC 4291</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Teredo client (2001::/32)</source>
        <translation>client Teredo (2001::/32)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>server %1, port %2, flags %3</source>
        <translation>serveur %1, port %2, drapeaux %3</translation>
    </message>
    <message>
        <location filename="../ip/interfaceid.cpp" line="+25"/>
        <source>&quot;%1&quot; is a MAC prefix; a MAC address has 12 hexadecimal digits</source>
        <translation>« %1 » est un préfixe MAC ; une adresse MAC a 12 chiffres hexadécimaux</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 is an IPv4 prefix; SLAAC needs an IPv6 /64</source>
        <translation>%1 est un préfixe IPv4 ; SLAAC exige un /64 IPv6</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is a /%2; SLAAC forms addresses only in a /64 (RFC 4862)</source>
        <translation>%1 est un /%2 ; SLAAC ne forme des adresses que dans un /64 (RFC 4862)</translation>
    </message>
    <message>
        <location filename="../ip/prefixinput.cpp" line="+269"/>
        <source>type a mask or a prefix length, such as 255.255.255.0 or /24</source>
        <translation>saisissez un masque ou une longueur de préfixe, comme 255.255.255.0 ou /24</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unexpected blank in %1</source>
        <translation>blanc inattendu dans %1</translation>
    </message>
    <message>
        <location filename="../ip/uniquelocal.cpp" line="+63"/>
        <source>%1 is not a unique local prefix: those lie in fc00::/7</source>
        <translation>%1 n&apos;est pas un préfixe local unique : ceux-ci sont dans fc00::/7</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>fc00::/8 has no rules for its use yet: locally assigned prefixes lie in fd00::/8 (RFC 4193 section 3.1)</source>
        <translation>fc00::/8 n&apos;a pas encore de règles d&apos;usage : les préfixes attribués localement sont dans fd00::/8 (RFC 4193 section 3.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a /%1 is more than one site&apos;s /48: its global ID is not whole</source>
        <translation>un /%1 dépasse le /48 d&apos;un site : son ID global n&apos;est pas entier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>all zero</source>
        <translation>tout à zéro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one digit repeated</source>
        <translation>un seul chiffre répété</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a run of digits</source>
        <translation>une suite de chiffres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a repeated pattern</source>
        <translation>un motif répété</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mostly zeros</source>
        <translation>surtout des zéros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>only %1 different digits</source>
        <translation>seulement %1 chiffres différents</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its global ID %1 is %2, not random: RFC 4193 asks for 40 random bits, so that two sites&apos; prefixes do not clash when they are joined</source>
        <translation>son ID global %1 est %2, pas aléatoire : la RFC 4193 exige 40 bits aléatoires, afin que les préfixes de deux sites ne se heurtent pas quand ils sont réunis</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>a private IPv4 network is 8 to 32 bits long, not %1: the largest RFC 1918 block is 10.0.0.0/8</source>
        <translation>un réseau IPv4 privé fait de 8 à 32 bits, pas %1 : le plus grand bloc RFC 1918 est 10.0.0.0/8</translation>
    </message>
    <message>
        <location filename="../ip/addresskind.cpp" line="+37"/>
        <source>This network</source>
        <translation>Ce réseau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This host on this network</source>
        <translation>Cet hôte sur ce réseau</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Private (RFC 1918)</source>
        <translation>Privé (RFC 1918)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared address space (RFC 6598)</source>
        <translation>Espace d&apos;adressage partagé (RFC 6598)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+38"/>
        <source>Loopback</source>
        <translation>Bouclage</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+81"/>
        <source>Link-local</source>
        <translation>Lien-local</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>IETF protocol assignments</source>
        <translation>Affectations de protocoles IETF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4 service continuity (RFC 7335)</source>
        <translation>Continuité de service IPv4 (RFC 7335)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4 dummy address (RFC 7600)</source>
        <translation>Adresse IPv4 factice (RFC 7600)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+45"/>
        <source>Port Control Protocol anycast (RFC 7723)</source>
        <translation>Anycast Port Control Protocol (RFC 7723)</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+45"/>
        <source>TURN anycast (RFC 8155)</source>
        <translation>Anycast TURN (RFC 8155)</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+2"/>
        <source>NAT64/DNS64 discovery (RFC 8880)</source>
        <translation>Découverte NAT64/DNS64 (RFC 8880)</translation>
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
        <translation>Anycast de relais 6to4 obsolète (RFC 7526)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6a44 relay anycast (RFC 6751)</source>
        <translation>Anycast de relais 6a44 (RFC 6751)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+48"/>
        <source>AS112 direct delegation (RFC 7534)</source>
        <translation>Délégation directe AS112 (RFC 7534)</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Documentation (RFC 5737)</source>
        <translation>Documentation (RFC 5737)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Benchmarking (RFC 2544)</source>
        <translation>Tests de performance (RFC 2544)</translation>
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
        <translation>Réservé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limited broadcast</source>
        <translation>Diffusion limitée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unspecified</source>
        <translation>Non spécifiée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4-mapped</source>
        <translation>IPv4 mappée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4/IPv6 translation (RFC 6052)</source>
        <translation>Traduction IPv4/IPv6 (RFC 6052)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local-use IPv4/IPv6 translation (RFC 8215)</source>
        <translation>Traduction IPv4/IPv6 à usage local (RFC 8215)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discard-only (RFC 6666)</source>
        <translation>Rejet uniquement (RFC 6666)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dummy IPv6 prefix (RFC 9780)</source>
        <translation>Préfixe IPv6 factice (RFC 9780)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Global unicast</source>
        <translation>Unicast global</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IETF protocol assignments (RFC 2928)</source>
        <translation>Affectations de protocoles IETF (RFC 2928)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teredo</source>
        <translation>Teredo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DNS-SD service registration anycast (RFC 9665)</source>
        <translation>Anycast d&apos;enregistrement de services DNS-SD (RFC 9665)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Benchmarking (RFC 5180)</source>
        <translation>Tests de performance (RFC 5180)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deprecated, formerly ORCHID (RFC 4843)</source>
        <translation>Obsolète, ex-ORCHID (RFC 4843)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ORCHIDv2 (RFC 7343)</source>
        <translation>ORCHIDv2 (RFC 7343)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drone remote ID entity tags (RFC 9374)</source>
        <translation>Étiquettes d&apos;entité Remote ID de drones (RFC 9374)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Segment routing SIDs (RFC 9602)</source>
        <translation>SID de Segment Routing (RFC 9602)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Documentation (RFC 3849)</source>
        <translation>Documentation (RFC 3849)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Documentation (RFC 9637)</source>
        <translation>Documentation (RFC 9637)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6to4</source>
        <translation>6to4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique local (RFC 4193)</source>
        <translation>Local unique (RFC 4193)</translation>
    </message>
</context>
<context>
    <name>corvane::ip::AddressReading</name>
    <message>
        <location filename="../ip/addressparsing.cpp" line="+47"/>
        <source>octet %1</source>
        <translation>l&apos;octet %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> is empty</source>
        <translation> est vide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> is not a decimal number</source>
        <translation> n&apos;est pas un nombre décimal</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> has a leading zero, which some tools read as octal; write it without</source>
        <translation> a un zéro en tête, que certains outils lisent en octal ; écrivez-le sans</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> is </source>
        <translation> vaut </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, over 255</source>
        <translation>, au-delà de 255</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the IPv4 part </source>
        <translation>la partie IPv4 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> can only stand for the last 32 bits, at the end</source>
        <translation> ne peut représenter que les 32 derniers bits, à la fin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>in the IPv4 part </source>
        <translation>dans la partie IPv4 </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>group %1 is empty</source>
        <translation>le groupe %1 est vide</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>group %1 </source>
        <translation>le groupe %1 </translation>
    </message>
    <message>
        <location line="-6"/>
        <source> is not a hex digit</source>
        <translation> n&apos;est pas un chiffre hexadécimal</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> has more than 4 hex digits</source>
        <translation> a plus de 4 chiffres hexadécimaux</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+22"/>
        <source>the address is empty</source>
        <translation>l&apos;adresse est vide</translation>
    </message>
    <message>
        <location line="-18"/>
        <source> has %1 %2; an IPv4 address has 4 (shorthand is not read)</source>
        <translation> a %1 %2 ; une adresse IPv4 en a 4 (la forme abrégée n&apos;est pas lue)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>octet</source>
        <translation>octet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>octets</source>
        <translation>octets</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the zone id </source>
        <translation>l&apos;identifiant de zone </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> names a link, not part of an address; leave it out</source>
        <translation> désigne un lien, il ne fait pas partie d&apos;une adresse ; omettez-le</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;:::&quot; is not an IPv6 separator</source>
        <translation>« ::: » n&apos;est pas un séparateur IPv6</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;::&quot; appears more than once; it may stand for one run of zero groups only</source>
        <translation>« :: » apparaît plus d&apos;une fois ; il ne peut remplacer qu&apos;une seule suite de groupes nuls</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a single &quot;:&quot; at the start; a leading run of zero groups is written &quot;::&quot;</source>
        <translation>un « : » seul au début ; une suite de groupes nuls en tête s&apos;écrit « :: »</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a single &quot;:&quot; at the end; a trailing run of zero groups is written &quot;::&quot;</source>
        <translation>un « : » seul à la fin ; une suite de groupes nuls en fin s&apos;écrit « :: »</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has %2 groups; an IPv6 address has 8, or &quot;::&quot; for a run of zero groups</source>
        <translation>%1 a %2 groupes ; une adresse IPv6 en a 8, ou « :: » pour une suite de groupes nuls</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 has %2 groups besides &quot;::&quot;, which stands for at least one; at most 7 may be written with it</source>
        <translation>%1 a %2 groupes en plus de « :: », qui en remplace au moins un ; on peut en écrire au plus 7 avec lui</translation>
    </message>
</context>
<context>
    <name>corvane::ip::KindInfo</name>
    <message>
        <location filename="../ip/addresskind.cpp" line="+10"/>
        <source>Global</source>
        <translation>Globale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reserved by the IETF</source>
        <translation>Réservée par l&apos;IETF</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>, with special blocks inside</source>
        <translation>, avec des blocs spéciaux à l&apos;intérieur</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Several kinds</source>
        <translation>Plusieurs types</translation>
    </message>
</context>
<context>
    <name>corvane::ip::PrefixReading</name>
    <message>
        <location filename="../ip/prefixinput.cpp" line="-205"/>
        <source>a single host, </source>
        <translation>un hôte unique, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>network </source>
        <translation>réseau </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>host </source>
        <translation>hôte </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> in network </source>
        <translation> dans le réseau </translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+58"/>
        <source>prefix length </source>
        <translation>longueur de préfixe </translation>
    </message>
    <message>
        <location line="-57"/>
        <source> is over 32, the most for IPv4</source>
        <translation> dépasse 32, le maximum en IPv4</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>hex mask </source>
        <translation>masque hexa </translation>
    </message>
    <message>
        <location line="-7"/>
        <source> is not a hex digit</source>
        <translation> n&apos;est pas un chiffre hexadécimal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> has %1 hex digits; a hex mask has exactly 8, as in 0xfffc0000</source>
        <translation> a %1 chiffres hexadécimaux ; un masque hexa en a exactement 8, comme 0xfffc0000</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>in the mask, </source>
        <translation>dans le masque, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mask </source>
        <translation>masque </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> is not a prefix length (0 to 32) or a mask</source>
        <translation> n&apos;est ni une longueur de préfixe (0 à 32) ni un masque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> is not a mask (dotted, or eight hex digits after 0x)</source>
        <translation> n&apos;est pas un masque (en notation pointée, ou huit chiffres hexa après 0x)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>read </source>
        <translation>lu </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> as a wildcard mask: netmask </source>
        <translation> comme masque générique : masque de réseau </translation>
    </message>
    <message>
        <location line="+4"/>
        <source> is netmask </source>
        <translation> est le masque de réseau </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (read as a netmask; as a wildcard mask it would be /%1)</source>
        <translation> (lu comme masque de réseau ; comme masque générique ce serait /%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>an IPv6 prefix takes a length after &quot;/&quot; (0 to 128), not </source>
        <translation>un préfixe IPv6 prend une longueur après « / » (0 à 128), pas </translation>
    </message>
    <message>
        <location line="+4"/>
        <source> is over 128, the most for IPv6</source>
        <translation> dépasse 128, le maximum en IPv6</translation>
    </message>
    <message>
        <location line="+35"/>
        <source> is not contiguous: bit %1 (in octet %2) is %3, but bit %4 before it is %5; </source>
        <translation> n&apos;est pas contigu : le bit %1 (dans l&apos;octet %2) vaut %3, mais le bit %4 avant lui vaut %5 ; </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a netmask is ones, then zeros</source>
        <translation>un masque de réseau, c&apos;est des uns, puis des zéros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a wildcard mask is zeros, then ones</source>
        <translation>un masque générique, c&apos;est des zéros, puis des uns</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>type an address, with a prefix length or a mask for a network</source>
        <translation>saisissez une adresse, avec une longueur de préfixe ou un masque pour un réseau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>more than one &quot;/&quot;</source>
        <translation>plus d&apos;un « / »</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+60"/>
        <source>nothing after &quot;/&quot;; give a prefix length</source>
        <translation>rien après « / » ; indiquez une longueur de préfixe</translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+10"/>
        <source>unexpected </source>
        <translation>inattendu : </translation>
    </message>
    <message>
        <location line="-9"/>
        <source> after </source>
        <translation> après </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no address before &quot;/&quot;</source>
        <translation>aucune adresse avant « / »</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected blank inside the address </source>
        <translation>blanc inattendu dans l&apos;adresse </translation>
    </message>
    <message>
        <location line="+5"/>
        <source> after the mask</source>
        <translation> après le masque</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a prefix length is written after &quot;/&quot;: </source>
        <translation>une longueur de préfixe s&apos;écrit après « / » : </translation>
    </message>
</context>
<context>
    <name>corvane::ip::SubnetSplit</name>
    <message>
        <location filename="../ip/subnetsplit.cpp" line="+54"/>
        <source> split into /</source>
        <translation> découpé en /</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+42"/>
        <source>subnet</source>
        <translation>sous-réseau</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+42"/>
        <source>subnets</source>
        <translation>sous-réseaux</translation>
    </message>
    <message>
        <location line="-41"/>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>address</source>
        <translation>adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>addresses</source>
        <translation>adresses</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+57"/>
        <source>usable host</source>
        <translation>hôte utilisable</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <source>usable hosts</source>
        <translation>hôtes utilisables</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+2"/>
        <source> each</source>
        <translation> chacun</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the new prefix length %1 is shorter than the /%2 being split</source>
        <translation>la nouvelle longueur de préfixe %1 est plus courte que le /%2 à découper</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the new prefix length %1 is over %2, the most for %3</source>
        <translation>la nouvelle longueur de préfixe %1 dépasse %2, le maximum pour %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ask for at least 1 subnet</source>
        <translation>demandez au moins 1 sous-réseau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a /%1 holds at most %2 (of /%3), not %4</source>
        <translation>un /%1 contient au plus %2 (de /%3), pas %4</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>ask for at least 1 host</source>
        <translation>demandez au moins 1 hôte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a /%1 holds at most %2, not %3</source>
        <translation>un /%1 contient au plus %2, pas %3</translation>
    </message>
</context>
<context>
    <name>corvane::ip::Summary</name>
    <message>
        <location filename="../ip/aggregation.cpp" line="+155"/>
        <source>a range is written first - last</source>
        <translation>une plage s&apos;écrit première - dernière</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>more than one &quot;-&quot; in </source>
        <translation>plus d&apos;un « - » dans </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>first address: </source>
        <translation>première adresse : </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>last address: </source>
        <translation>dernière adresse : </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the range runs from an %1 address to an %2 one</source>
        <translation>la plage va d&apos;une adresse %1 à une adresse %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the range ends at %1, before it starts at %2</source>
        <translation>la plage finit à %1, avant de commencer à %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>item %1 </source>
        <translation>élément %1 </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>reads as the netmask of </source>
        <translation>se lit comme le masque de réseau de </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; write </source>
        <translation> ; écrivez </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, or part two hosts with a comma or a line break</source>
        <translation>, ou séparez deux hôtes par une virgule ou un saut de ligne</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>host bits are set; the network is </source>
        <translation>des bits d&apos;hôte sont positionnés ; le réseau est </translation>
    </message>
</context>
<context>
    <name>corvane::lists::CommonListsWindow</name>
    <message>
        <location filename="../lists/commonlistswindow.cpp" line="+46"/>
        <source>No match</source>
        <translation>Aucune correspondance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 match</source>
        <translation>1 correspondance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 matches</source>
        <translation>%1 correspondances</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Common Lists</source>
        <translation>Listes usuelles</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click any of the 3 bottons to the right to display the related information</source>
        <translation>Cliquez sur l&apos;un des 3 boutons à droite pour afficher les informations correspondantes</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>Search the list</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Type here to show only the lines of the list that hold the text; Esc shows the whole list again</source>
        <translation>Tapez ici pour n&apos;afficher que les lignes de la liste contenant le texte ; Échap réaffiche toute la liste</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Common Ethernet MAC Vendor Codes</source>
        <translation>Codes constructeur MAC Ethernet usuels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to display common ethernet mac vendor codes</source>
        <translation>Cliquez ici pour afficher les codes constructeur MAC Ethernet usuels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Common TCP/UDP Port Numbers</source>
        <translation>Numéros de port TCP/UDP usuels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to display common TCP/UDP port numbers</source>
        <translation>Cliquez ici pour afficher les numéros de port TCP/UDP usuels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP/IP Multicast Addresses</source>
        <translation>Adresses multicast TCP/IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to display common TCP/IP Multicast addresses</source>
        <translation>Cliquez ici pour afficher les adresses multicast TCP/IP usuelles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to clear the list below</source>
        <translation>Cliquez ici pour vider la liste ci-dessous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to end the common list utility</source>
        <translation>Cliquez ici pour fermer l&apos;utilitaire des listes usuelles</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Common list entries</source>
        <translation>Entrées des listes usuelles</translation>
    </message>
</context>
<context>
    <name>corvane::lists::Commonlists</name>
    <message>
        <location filename="../lists/commonlists.cpp" line="+77"/>
        <source>Port Numbers not shown are unassigned</source>
        <translation>Les numéros de port non affichés ne sont pas attribués</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This list is by no means complete!!</source>
        <translation>Cette liste est loin d&apos;être complète !!</translation>
    </message>
</context>
<context>
    <name>corvane::lists::DatabaseFile</name>
    <message>
        <location filename="../lists/databasefile.cpp" line="+19"/>
        <source>%1 is missing; package %2 provides it.</source>
        <translation>%1 est absent ; le paquet %2 le fournit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>%1 cannot be read (%2); package %3 provides it.</source>
        <translation>%1 ne peut pas être lu (%2) ; le paquet %3 le fournit.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is damaged: none of its lines could be read; package %2 provides it.</source>
        <translation>%1 est endommagé : aucune de ses lignes n&apos;a pu être lue ; le paquet %2 le fournit.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: 1 malformed line skipped.</source>
        <translation>%1 : 1 ligne mal formée ignorée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 malformed lines skipped.</source>
        <translation>%1 : %2 lignes mal formées ignorées.</translation>
    </message>
</context>
<context>
    <name>corvane::lists::LookupWindow</name>
    <message>
        <location filename="../lists/lookupwindow.cpp" line="+44"/>
        <location line="+23"/>
        <location line="+8"/>
        <source>Look Up</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>&amp;Port or service:</source>
        <translation>&amp;Port ou service :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>443, https, 8080/tcp</source>
        <translation>443, https, 8080/tcp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a port number, a port with its protocol or a service name, then press Enter</source>
        <translation>Saisissez un numéro de port, un port avec son protocole ou un nom de service, puis appuyez sur Entrée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click here to look the port or service up in the system&apos;s services database</source>
        <translation>Cliquez ici pour chercher le port ou le service dans la base des services du système</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;MAC address or OUI:</source>
        <translation>Adresse &amp;MAC ou OUI :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>00:00:0C, 0000.0c12.3456</source>
        <translation>00:00:0C, 0000.0c12.3456</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a MAC address or its first six digits in any common form, then press Enter</source>
        <translation>Saisissez une adresse MAC ou ses six premiers chiffres sous une forme usuelle, puis appuyez sur Entrée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click here to look the vendor up in the IEEE registries</source>
        <translation>Cliquez ici pour chercher le constructeur dans les registres de l&apos;IEEE</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ports and services from /etc/services; MAC vendors from the IEEE registries of package ieee-data, else from the built-in list.</source>
        <translation>Ports et services d&apos;après /etc/services ; constructeurs MAC d&apos;après les registres IEEE du paquet ieee-data, sinon d&apos;après la liste intégrée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to end the look-up utility</source>
        <translation>Cliquez ici pour fermer l&apos;utilitaire de recherche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look up port or service</source>
        <translation>Rechercher un port ou un service</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look up MAC vendor</source>
        <translation>Rechercher le constructeur MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+9"/>
        <source>Looking up...</source>
        <translation>Recherche...</translation>
    </message>
</context>
<context>
    <name>corvane::lists::RegistryFile</name>
    <message>
        <location filename="../lists/ieeeregistry.cpp" line="+199"/>
        <source>The IEEE registries are missing from %1; package %2 provides them.</source>
        <translation>Les registres de l&apos;IEEE sont absents de %1 ; le paquet %2 les fournit.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>IEEE registry (%1)</source>
        <translation>Registre IEEE (%1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>built-in list</source>
        <translation>liste intégrée</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>No vendor known for %1.</source>
        <translation>Aucun constructeur connu pour %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Source: </source>
        <translation>Source : </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Built-in list: </source>
        <translation>Liste intégrée : </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vendor: %1 (%2)</source>
        <translation>Constructeur : %1 (%2)</translation>
    </message>
</context>
<context>
    <name>corvane::lists::ServiceEntry</name>
    <message>
        <location filename="../lists/servicesdatabase.cpp" line="+125"/>
        <source>Type a port number (443), a port and protocol (8080/tcp) or a service name (https).</source>
        <translation>Saisissez un numéro de port (443), un port et un protocole (8080/tcp) ou un nom de service (https).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type one protocol after the &quot;/&quot;, as in 8080/tcp.</source>
        <translation>Saisissez un seul protocole après le « / », comme dans 8080/tcp.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type one port or name, without blanks.</source>
        <translation>Saisissez un seul port ou nom, sans blancs.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port numbers run from 0 to 65535.</source>
        <translation>Les numéros de port vont de 0 à 65535.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>port %1</source>
        <translation>port %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>  aliases: </source>
        <translation>  alias : </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No service for %1 in %2.</source>
        <translation>Aucun service pour %1 dans %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Built-in list: </source>
        <translation>Liste intégrée : </translation>
    </message>
</context>
<context>
    <name>corvane::output::Placement</name>
    <message>
        <location filename="../output/resultslayout.cpp" line="+92"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>current active window</source>
        <translation>fenêtre active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The </source>
        <translation>« </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> does not support the </source>
        <translation> » ne prend pas en charge l&apos;option « </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> option</source>
        <translation> »</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing to Write</source>
        <translation>Rien à écrire</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>Oops</source>
        <translation>Oups</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nothing to Print</source>
        <translation>Rien à imprimer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File Successfully Written</source>
        <translation>Fichier écrit avec succès</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Print OK</source>
        <translation>Impression OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Results Successfully Printed</source>
        <translation>Résultats imprimés avec succès</translation>
    </message>
</context>
<context>
    <name>corvane::output::Resultsprinter</name>
    <message>
        <location filename="../output/resultsprinter.cpp" line="+73"/>
        <source>the file </source>
        <translation>le fichier </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the printer </source>
        <translation>l&apos;imprimante </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer</source>
        <translation>l&apos;imprimante</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Printing could not start on </source>
        <translation>L&apos;impression n&apos;a pas pu démarrer sur </translation>
    </message>
    <message>
        <location line="-29"/>
        <source>A new page could not be started on </source>
        <translation>Une nouvelle page n&apos;a pas pu être commencée sur </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The document could not be finished on </source>
        <translation>Le document n&apos;a pas pu être terminé sur </translation>
    </message>
</context>
<context>
    <name>corvane::output::TestPrinter</name>
    <message>
        <location filename="../output/resultscommands.cpp" line="+47"/>
        <source>The results could not be printed.</source>
        <translation>Les résultats n&apos;ont pas pu être imprimés.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Print Preview - </source>
        <translation>Aperçu avant impression - </translation>
    </message>
</context>
<context>
    <name>corvane::output::WriteResult</name>
    <message>
        <location filename="../output/resultsfile.cpp" line="+32"/>
        <source>A folder of that name exists.</source>
        <translation>Un dossier de ce nom existe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>The folder </source>
        <translation>Le dossier </translation>
    </message>
    <message>
        <location line="-2"/>
        <source> does not exist.</source>
        <translation> n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> cannot be written to.</source>
        <translation> n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The results could not be written to the file</source>
        <translation>Les résultats n&apos;ont pas pu être écrits dans le fichier</translation>
    </message>
</context>
<context>
    <name>corvane::planner</name>
    <message>
        <location filename="../planner/planbartext.cpp" line="+23"/>
        <source>segment %1</source>
        <translation>segment %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in use %1</source>
        <translation>utilisé %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>free %1</source>
        <translation>libre %1</translation>
    </message>
    <message>
        <location filename="../planner/rowplan.cpp" line="+55"/>
        <source>block: %1</source>
        <translation>bloc : %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the block %1 overlaps %2</source>
        <translation>le bloc %1 chevauche %2</translation>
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
        <translation>%1 et %2 sont le même préfixe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds %2</source>
        <translation>%1 contient %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is outside the parent %2</source>
        <translation>%1 est hors du parent %2</translation>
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
        <translation>un /%1 ne tient pas dans %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no free /%1: nothing in %2 is free</source>
        <translation>aucun /%1 libre : rien n&apos;est libre dans %2</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n free /%1 asked for, %2 free; the largest free block is %3</source>
        <translation>
            <numerusform>%n /%1 libre demandé, %2 libres ; le plus grand bloc libre est %3</numerusform>
            <numerusform>%n /%1 libres demandés, %2 libres ; le plus grand bloc libre est %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::planner::FreeSpacePanel</name>
    <message>
        <location filename="../planner/freespacepanel.cpp" line="+45"/>
        <source>Free space</source>
        <translation>Espace libre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What is left of the parent prefix, and where new blocks could go</source>
        <translation>Ce qui reste du préfixe parent, et où placer de nouveaux blocs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The free blocks as the fewest prefixes, counted per prefix length</source>
        <translation>Les blocs libres en un minimum de préfixes, comptés par longueur de préfixe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose a prefix length: how many free blocks of it are left, and the length that Find looks for</source>
        <translation>Choisissez une longueur de préfixe : combien de blocs libres de cette longueur restent, et la longueur que Chercher cherche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prefix length</source>
        <translation>Longueur de préfixe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How many blocks of the chosen length could still be taken</source>
        <translation>Combien de blocs de la longueur choisie peuvent encore être pris</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Len&amp;gth:</source>
        <translation>Lon&amp;gueur :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How many free blocks of the chosen length to find</source>
        <translation>Combien de blocs libres de la longueur choisie chercher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of blocks</source>
        <translation>Nombre de blocs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First fit takes the lowest free addresses; best fit takes the smallest gap that holds the block</source>
        <translation>Premier ajustement prend les adresses libres les plus basses ; meilleur ajustement prend le plus petit trou qui contient le bloc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First fit</source>
        <translation>Premier ajustement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best fit</source>
        <translation>Meilleur ajustement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit</source>
        <translation>Ajustement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fin&amp;d</source>
        <translation>C&amp;hercher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to find that many free blocks of the chosen length</source>
        <translation>Cliquez ici pour chercher ce nombre de blocs libres de la longueur choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num&amp;ber:</source>
        <translation>Nom&amp;bre :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Why fewer blocks than asked for are free</source>
        <translation>Pourquoi moins de blocs que demandé sont libres</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The free blocks found; copy them, or add them to the plan as segments</source>
        <translation>Les blocs libres trouvés ; copiez-les, ou ajoutez-les au plan comme segments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks found</source>
        <translation>Blocs trouvés</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to copy the blocks found, one a line</source>
        <translation>Cliquez ici pour copier les blocs trouvés, un par ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add as seg&amp;ments</source>
        <translation>Ajouter comme seg&amp;ments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add the blocks found to the plan as new segments, each holding its block</source>
        <translation>Cliquez ici pour ajouter au plan les blocs trouvés comme nouveaux segments, chacun avec son bloc</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No plan yet</source>
        <translation>Pas encore de plan</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No free space: the plan takes the whole parent prefix</source>
        <translation>Aucun espace libre : le plan occupe tout le préfixe parent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free: %1</source>
        <translation>Libre : %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Free blocks of this length: %1</source>
        <translation>Blocs libres de cette longueur : %1</translation>
    </message>
</context>
<context>
    <name>corvane::planner::ImportDialog</name>
    <message>
        <location filename="../planner/importdialog.cpp" line="+64"/>
        <source>Import CSV - %1</source>
        <translation>Importer un CSV - %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Prefix:</source>
        <translation>&amp;Préfixe :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Mask:</source>
        <translation>&amp;Masque :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Description:</source>
        <translation>&amp;Description :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S&amp;tatus:</source>
        <translation>É&amp;tat :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;VLAN:</source>
        <translation>&amp;VLAN :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The column that holds each prefix, or the network address when a mask column gives its length</source>
        <translation>La colonne qui contient chaque préfixe, ou l&apos;adresse réseau quand une colonne de masque donne sa longueur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The column that holds the prefix length or netmask, when the prefix column holds the network address alone</source>
        <translation>La colonne qui contient la longueur de préfixe ou le masque, quand la colonne de préfixe ne contient que l&apos;adresse réseau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The column that names each prefix</source>
        <translation>La colonne qui nomme chaque préfixe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The column that describes each prefix; without a name column it names it</source>
        <translation>La colonne qui décrit chaque préfixe ; sans colonne de nom, elle le nomme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The column that holds the status: planned, active, reserved, deprecated or container</source>
        <translation>La colonne qui contient l&apos;état : planned, active, reserved, deprecated ou container</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The column that holds the VLAN ID, or a VLAN name with its ID in parentheses</source>
        <translation>La colonne qui contient l&apos;ID de VLAN, ou un nom de VLAN avec son ID entre parenthèses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Import as</source>
        <translation>Importer comme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prefixes in &amp;use (new segments go around them)</source>
        <translation>Préfixes &amp;utilisés (les nouveaux segments les contournent)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Se&amp;gments, each pinned to its block</source>
        <translation>Se&amp;gments, chacun épinglé à son bloc</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>VLAN</source>
        <translation>VLAN</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What will be imported</source>
        <translation>Ce qui sera importé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What will be imported:</source>
        <translation>Ce qui sera importé :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lines not read</source>
        <translation>Lignes non lues</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Lines not read:</source>
        <translation>&amp;Lignes non lues :</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Nothing can be imported: %1</source>
        <translation>Rien ne peut être importé : %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prefixes to import: %1</source>
        <translation>Préfixes à importer : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; lines not read: %1</source>
        <translation>; lignes non lues : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; outside the parent prefix %1: %2</source>
        <translation>; hors du préfixe parent %1 : %2</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanBar</name>
    <message>
        <location filename="../planner/planbar.cpp" line="+47"/>
        <source>Plan bar</source>
        <translation>Barre du plan</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>segment</source>
        <translation>segment</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in use</source>
        <translation>utilisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>free</source>
        <translation>libre</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanDocumentFile</name>
    <message>
        <location filename="../planner/plandocument.cpp" line="+38"/>
        <source>Plan Files (*.json);;All files (*)</source>
        <translation>Fichiers de plan (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The plan could not be written to %1:</source>
        <translation>Le plan n&apos;a pas pu être écrit dans %1 :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Plan saved to %1</source>
        <translation>Plan enregistré dans %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 could not be read:</source>
        <translation>%1 n&apos;a pas pu être lu :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be opened as a plan:</source>
        <translation>%1 ne peut pas être ouvert comme plan :</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanFile</name>
    <message>
        <location filename="../planner/planfile.cpp" line="+60"/>
        <source>not text</source>
        <translation>pas du texte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has host bits set</source>
        <translation>%1 a des bits d&apos;hôte positionnés</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its status is not planned, active, reserved or deprecated</source>
        <translation>son état n&apos;est pas planned, active, reserved ou deprecated</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its VLAN is not a number from 1 to 4094</source>
        <translation>son VLAN n&apos;est pas un nombre de 1 à 4094</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its description is not text</source>
        <translation>sa description n&apos;est pas du texte</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>the file is not a plan: it is not JSON (%1 at byte %2)</source>
        <translation>le fichier n&apos;est pas un plan : ce n&apos;est pas du JSON (%1 à l&apos;octet %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is not a segment plan</source>
        <translation>le fichier n&apos;est pas un plan de segments</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the plan has no valid format version</source>
        <translation>le plan n&apos;a pas de version de format valide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the plan is of format version %1, newer than this program reads (%2)</source>
        <translation>le plan est au format version %1, plus récent que ce que lit ce programme (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the plan&apos;s parent: </source>
        <translation>le parent du plan : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the plan&apos;s parent has host bits set; its network is </source>
        <translation>le parent du plan a des bits d&apos;hôte positionnés ; son réseau est </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the plan&apos;s pointToPointLinks is not true or false</source>
        <translation>le pointToPointLinks du plan n&apos;est ni true ni false</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the plan&apos;s used prefixes are not a list</source>
        <translation>les préfixes utilisés du plan ne sont pas une liste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>used prefix %1 of the plan: </source>
        <translation>préfixe utilisé %1 du plan : </translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+26"/>
        <source>not an object</source>
        <translation>pas un objet</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+20"/>
        <source>its name is not text</source>
        <translation>son nom n&apos;est pas du texte</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>the plan has no list of segments</source>
        <translation>le plan n&apos;a pas de liste de segments</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>segment %1 of the plan: </source>
        <translation>segment %1 du plan : </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot; is not a whole number</source>
        <translation>&quot; n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it needs exactly one of &quot;hosts&quot;, &quot;prefixLength&quot; and &quot;subnets64&quot;</source>
        <translation>il lui faut exactement un de &quot;hosts&quot;, &quot;prefixLength&quot; et &quot;subnets64&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its block: </source>
        <translation>son bloc : </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its pinned is not true or false</source>
        <translation>son pinned n&apos;est ni true ni false</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is pinned but has no block</source>
        <translation>il est épinglé mais n&apos;a pas de bloc</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its reserved addresses are not a whole number</source>
        <translation>ses adresses réservées ne sont pas un nombre entier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its cloud is not aws, azure or gcp</source>
        <translation>son cloud n&apos;est pas aws, azure ou gcp</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanImport</name>
    <message>
        <location filename="../planner/planimport.cpp" line="+122"/>
        <source>no prefix</source>
        <translation>aucun préfixe</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; has no prefix length</source>
        <translation>« %1 » n&apos;a pas de longueur de préfixe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; has host bits set; its network is %2</source>
        <translation>« %1 » a des bits d&apos;hôte positionnés ; son réseau est %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the status &quot;%1&quot; is not planned, active, reserved, deprecated or container</source>
        <translation>l&apos;état « %1 » n&apos;est pas planned, active, reserved, deprecated ou container</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the VLAN &quot;%1&quot; is not an ID from 1 to 4094</source>
        <translation>le VLAN « %1 » n&apos;est pas un ID de 1 à 4094</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no column holds the prefixes (prefix or subnet)</source>
        <translation>aucune colonne ne contient les préfixes (prefix ou subnet)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a quoted field is not closed before the end</source>
        <translation>un champ entre guillemets n&apos;est pas fermé avant la fin</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanQuestion</name>
    <message>
        <location filename="../planner/planquestion.cpp" line="+23"/>
        <source>Re-pack the whole plan? Every segment that is not pinned is placed afresh from the bottom of the free space, so every placed block may move. Undo takes it back.</source>
        <translation>Recompacter tout le plan ? Chaque segment non épinglé est replacé à partir du bas de l&apos;espace libre, donc chaque bloc placé peut bouger. Annuler revient en arrière.</translation>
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
        <translation>L&apos;emplacement de chaque segment dans le préfixe parent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Order:</source>
        <translation>&amp;Ordre :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>As listed</source>
        <translation>Tel que listé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By address</source>
        <translation>Par adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose whether the plan lists the segments as you listed them or by address</source>
        <translation>Choisissez si le plan liste les segments dans l&apos;ordre saisi ou par adresse</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network/prefix</source>
        <translation>Réseau/préfixe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First host</source>
        <translation>Premier hôte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last host</source>
        <translation>Dernier hôte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broadcast</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Usable hosts</source>
        <translation>Hôtes utilisables</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spare hosts</source>
        <translation>Hôtes en réserve</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Planned blocks</source>
        <translation>Blocs planifiés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Each segment&apos;s block: network, mask, host addresses, broadcast, usable and spare hosts, or how many addresses it lacks</source>
        <translation>Le bloc de chaque segment : réseau, masque, adresses d&apos;hôte, diffusion, hôtes utilisables et en réserve, ou combien d&apos;adresses lui manquent</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Free blocks:</source>
        <translation>Blocs libres :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Free blocks</source>
        <translation>Blocs libres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The parts of the parent prefix that no segment uses, as prefixes</source>
        <translation>Les parties du préfixe parent qu&apos;aucun segment n&apos;utilise, en préfixes</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>(segment %1)</source>
        <translation>(segment %1)</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanTable</name>
    <message>
        <location filename="../planner/plantable.cpp" line="+24"/>
        <source>1 address</source>
        <translation>1 adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> addresses</source>
        <translation> adresses</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>lacks </source>
        <translation>il manque </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Segment %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 of %2 used, %3 free</source>
        <translation>%1 sur %2 utilisés, %3 libres</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>; %n segment placed</source>
        <translation>
            <numerusform> ; %n segment placé</numerusform>
            <numerusform> ; %n segments placés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>; all %n segments placed</source>
        <translation>
            <numerusform> ; le segment placé</numerusform>
            <numerusform> ; les %n segments placés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; 1 of %n segments does not fit</source>
        <translation>
            <numerusform> ; 1 segment sur %n ne tient pas</numerusform>
            <numerusform> ; 1 segment sur %n ne tient pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>; %1 of %n segments do not fit</source>
        <translation>
            <numerusform> ; %1 segment sur %n ne tient pas</numerusform>
            <numerusform> ; %1 segments sur %n ne tiennent pas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Address Plan</source>
        <translation>Plan d&apos;adressage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent: </source>
        <translation>Parent : </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Links of 2 hosts get a /31</source>
        <translation>Les liaisons de 2 hôtes reçoivent un /31</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every block keeps its network and broadcast address</source>
        <translation>Chaque bloc garde son adresse réseau et sa diffusion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Segments</source>
        <translation>Segments</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>a %1 does not fit, it %2</source>
        <translation>un %1 ne tient pas : %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 mask %2</source>
        <translation>%1 masque %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, hosts %1 to %2</source>
        <translation>, hôtes %1 à %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, broadcast %1</source>
        <translation>, diffusion %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 usable</source>
        <translation>, %1 utilisables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 spare</source>
        <translation>, %1 en réserve</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Free blocks</source>
        <translation>Blocs libres</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>a number of hosts or a prefix length such as /24</source>
        <translation>un nombre d&apos;hôtes ou une longueur de préfixe comme /24</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a number of /64s or a prefix length such as /56</source>
        <translation>un nombre de /64 ou une longueur de préfixe comme /56</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>&quot;%1&quot; is not %2</source>
        <translation>« %1 » n&apos;est pas %2</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanWindow</name>
    <message>
        <location filename="../planner/planwindow.cpp" line="+61"/>
        <source>/64s or /length</source>
        <translation>/64 ou /longueur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hosts or /length</source>
        <translation>Hôtes ou /longueur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The plan cannot be saved yet:</source>
        <translation>Le plan ne peut pas encore être enregistré :</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Address Planner</source>
        <translation>Planificateur d&apos;adresses</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Plan named segments inside one IPv4 or IPv6 block</source>
        <translation>Planifier des segments nommés dans un bloc IPv4 ou IPv6</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Parent prefix:</source>
        <translation>&amp;Préfixe parent :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>10.0.0.0/22 or 2001:db8::/48</source>
        <translation>10.0.0.0/22 ou 2001:db8::/48</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type the block to plan in, such as 10.0.0.0/22 or 2001:db8::/48 (a netmask works too)</source>
        <translation>Saisissez le bloc à planifier, comme 10.0.0.0/22 ou 2001:db8::/48 (un masque de réseau marche aussi)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>/31 for links of 2 hosts</source>
        <translation>/31 pour les liaisons de 2 hôtes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tick to give a segment of 2 hosts a /31 and one of 1 host a /32 (RFC 3021); otherwise every block keeps a network and a broadcast address</source>
        <translation>Cochez pour donner un /31 à un segment de 2 hôtes et un /32 à un segment d&apos;1 hôte (RFC 3021) ; sinon chaque bloc garde une adresse réseau et une adresse de diffusion</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>How the parent prefix was read, or what is wrong with it</source>
        <translation>Comment le préfixe parent a été lu, ou ce qui ne va pas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Segments and prefixes in use</source>
        <translation>Segments et préfixes utilisés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The segments to place, and the prefixes already in use</source>
        <translation>Les segments à placer, et les préfixes déjà utilisés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Se&amp;gments</source>
        <translation>Se&amp;gments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;In use</source>
        <translation>&amp;Utilisés</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>What stops the plan, or the segment rows that cannot be planned and why</source>
        <translation>Ce qui bloque le plan, ou les lignes de segment impossibles à planifier et pourquoi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How much of the parent prefix the plan uses, or what stops it</source>
        <translation>Quelle part du préfixe parent le plan utilise, ou ce qui le bloque</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plan of the parent block</source>
        <translation>Plan du bloc parent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The parent prefix from its first address (left) to its last (right): each segment&apos;s block in its colour, free space hatched</source>
        <translation>Le préfixe parent de sa première adresse (à gauche) à sa dernière (à droite) : le bloc de chaque segment dans sa couleur, l&apos;espace libre hachuré</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>U&amp;ndo</source>
        <translation>Annu&amp;ler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to take back the last change to the plan (Ctrl+Z)</source>
        <translation>Cliquez ici pour annuler la dernière modification du plan (Ctrl+Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;edo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to make the change taken back again (Ctrl+Shift+Z)</source>
        <translation>Cliquez ici pour refaire la modification annulée (Ctrl+Maj+Z)</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+92"/>
        <source>type the parent prefix</source>
        <translation>saisissez le préfixe parent</translation>
    </message>
    <message>
        <location line="-90"/>
        <location line="+92"/>
        <source>parent prefix: </source>
        <translation>préfixe parent : </translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+5"/>
        <location line="+87"/>
        <source>segment %1: </source>
        <translation>segment %1 : </translation>
    </message>
    <message>
        <location line="-86"/>
        <source>block: %1</source>
        <translation>bloc : %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>edit the plan</source>
        <translation>modifiez le plan</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>segment %1 &quot;%2&quot;: </source>
        <translation>segment %1 « %2 » : </translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Address Planner - %1[*]</source>
        <translation>Planificateur d&apos;adresses - %1[*]</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>the new plan</source>
        <translation>le nouveau plan</translation>
    </message>
    <message>
        <location filename="../planner/planwindowdata.cpp" line="+61"/>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importer un CSV...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click here to bring in prefixes from a CSV file, such as a NetBox or phpIPAM export, as prefixes in use or as segments</source>
        <translation>Cliquez ici pour importer les préfixes d&apos;un fichier CSV, comme un export NetBox ou phpIPAM, comme préfixes utilisés ou comme segments</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport for NetBox...</source>
        <translation>E&amp;xporter pour NetBox...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click here to write the placed segments and the prefixes in use as a CSV file that NetBox&apos;s prefix import takes</source>
        <translation>Cliquez ici pour écrire les segments placés et les préfixes utilisés dans un fichier CSV que l&apos;import de préfixes de NetBox accepte</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CSV Files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the file is larger than %1 MB</source>
        <translation>le fichier dépasse %1 Mo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 ne peut pas être importé : %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>import prefixes from a CSV file</source>
        <translation>importer des préfixes d&apos;un fichier CSV</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Segments imported: %1</source>
        <translation>Segments importés : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prefixes in use imported: %1</source>
        <translation>Préfixes utilisés importés : %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Segment %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>add free blocks as segments</source>
        <translation>ajouter des blocs libres comme segments</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is no plan to export: type a parent prefix and the segments</source>
        <translation>Il n&apos;y a aucun plan à exporter : saisissez un préfixe parent et les segments</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The NetBox file could not be written to %1: %2</source>
        <translation>Le fichier NetBox n&apos;a pas pu être écrit dans %1 : %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Prefixes for NetBox written to %1</source>
        <translation>Préfixes pour NetBox écrits dans %1</translation>
    </message>
    <message>
        <location filename="../planner/planwindowused.cpp" line="+35"/>
        <source>Conflicts:</source>
        <translation>Conflits :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The prefixes that cannot stand together, in pairs: the same prefix twice, one that holds another, or one outside the parent</source>
        <translation>Les préfixes qui ne peuvent pas coexister, par paires : le même préfixe deux fois, l&apos;un qui en contient un autre, ou l&apos;un hors du parent</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>These lines are not segments; nothing was added:</source>
        <translation>Ces lignes ne sont pas des segments ; rien n&apos;a été ajouté :</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These lines are not prefixes in use; nothing was added:</source>
        <translation>Ces lignes ne sont pas des préfixes utilisés ; rien n&apos;a été ajouté :</translation>
    </message>
</context>
<context>
    <name>corvane::planner::Planwindowresults</name>
    <message>
        <location filename="../planner/planwindowresults.cpp" line="+68"/>
        <source>Address Planner</source>
        <translation>Planificateur d&apos;adresses</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>There is no plan to print: type a parent prefix and the segments</source>
        <translation>Il n&apos;y a aucun plan à imprimer : saisissez un préfixe parent et les segments</translation>
    </message>
</context>
<context>
    <name>corvane::planner::SegmentDetails</name>
    <message>
        <location filename="../planner/segmentdetails.cpp" line="+136"/>
        <source>VLAN %1 is not 1 to 4094</source>
        <translation>Le VLAN %1 n&apos;est pas entre 1 et 4094</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a negative number of reserved addresses</source>
        <translation>un nombre négatif d&apos;adresses réservées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a cloud provider&apos;s reserved addresses apply to IPv4 subnets only</source>
        <translation>les adresses réservées d&apos;un fournisseur cloud ne s&apos;appliquent qu&apos;aux sous-réseaux IPv4</translation>
    </message>
</context>
<context>
    <name>corvane::planner::SegmentDetailsEditor</name>
    <message>
        <location filename="../planner/segmentdetailseditor.cpp" line="+43"/>
        <source>Selected segment</source>
        <translation>Segment sélectionné</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The details of the segment selected in the list</source>
        <translation>Les détails du segment sélectionné dans la liste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>S&amp;tatus:</source>
        <translation>É&amp;tat :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose where the segment stands: planned, active, reserved or deprecated</source>
        <translation>Choisissez l&apos;état du segment : planifié, actif, réservé ou obsolète</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>planned</source>
        <translation>planifié</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>active</source>
        <translation>actif</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>reserved</source>
        <translation>réservé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>deprecated</source>
        <translation>obsolète</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;VLAN:</source>
        <translation>&amp;VLAN :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type the segment&apos;s VLAN ID, 1 to 4094; none leaves it without one</source>
        <translation>Saisissez l&apos;ID de VLAN du segment, de 1 à 4094 ; aucun le laisse sans VLAN</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Reserve&amp;d at start:</source>
        <translation>Réservées au &amp;début :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type how many addresses after the network address are kept for the gateway and the like; they are not usable hosts</source>
        <translation>Saisissez combien d&apos;adresses après l&apos;adresse réseau sont gardées pour la passerelle et autres ; ce ne sont pas des hôtes utilisables</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cloud:</source>
        <translation>Cloud :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a cloud provider to keep the addresses it reserves in every subnet (IPv4 only); it replaces the addresses reserved at the start</source>
        <translation>Choisissez un fournisseur cloud pour garder les adresses qu&apos;il réserve dans chaque sous-réseau (IPv4 seulement) ; il remplace les adresses réservées au début</translation>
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
        <translation>Des&amp;cription :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type what the segment is for; Enter or leaving the field keeps it</source>
        <translation>Saisissez à quoi sert le segment ; Entrée ou quitter le champ l&apos;enregistre</translation>
    </message>
</context>
<context>
    <name>corvane::planner::SegmentEditor</name>
    <message>
        <location filename="../planner/segmenteditor.cpp" line="+73"/>
        <source>Segments</source>
        <translation>Segments</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The segments to place: a name and the hosts or prefix length each needs</source>
        <translation>Les segments à placer : un nom et les hôtes ou la longueur de préfixe qu&apos;il faut à chacun</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>%1, pinned</source>
        <translation>%1, épinglé</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Block</source>
        <translation>Bloc</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Segment names and sizes</source>
        <translation>Noms et tailles des segments</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type each segment&apos;s name and its size: hosts such as 500, a prefix length such as /27, or for IPv6 a number of /64s; a block typed such as 10.40.2.0/25 is pinned there; Ctrl+V pastes lines, the right mouse button shows the commands</source>
        <translation>Saisissez le nom de chaque segment et sa taille : des hôtes comme 500, une longueur de préfixe comme /27, ou en IPv6 un nombre de /64 ; un bloc saisi comme 10.40.2.0/25 y est épinglé ; Ctrl+V colle des lignes, le bouton droit de la souris affiche les commandes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add a segment at the end of the list</source>
        <translation>Cliquez ici pour ajouter un segment en fin de liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to remove the selected segments</source>
        <translation>Cliquez ici pour supprimer les segments sélectionnés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to move the selected segment up the list; its block stays</source>
        <translation>Cliquez ici pour monter le segment sélectionné dans la liste ; son bloc reste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do&amp;wn</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to move the selected segment down the list; its block stays</source>
        <translation>Cliquez ici pour descendre le segment sélectionné dans la liste ; son bloc reste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pa&amp;ste lines</source>
        <translation>&amp;Coller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add segments from copied lines of &quot;name hosts&quot;, such as &quot;Users 500&quot; or &quot;Servers /27&quot;</source>
        <translation>Cliquez ici pour ajouter des segments à partir de lignes copiées « nom hôtes », comme « Utilisateurs 500 » ou « Serveurs /27 »</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Re-p&amp;lace</source>
        <translation>Replac&amp;er</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to give the selected segment a block anew, in the free space; the other segments keep theirs</source>
        <translation>Cliquez ici pour redonner un bloc au segment sélectionné, dans l&apos;espace libre ; les autres segments gardent le leur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re-pac&amp;k...</source>
        <translation>Com&amp;pacter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to place every segment that is not pinned afresh, from the bottom of the free space; every placed block may move</source>
        <translation>Cliquez ici pour replacer chaque segment non épinglé, à partir du bas de l&apos;espace libre ; chaque bloc placé peut bouger</translation>
    </message>
    <message>
        <location line="+298"/>
        <source>Re-place</source>
        <translation>Replacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pin or Unpin the Block</source>
        <translation>Épingler ou désépingler le bloc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pins the selected segment&apos;s block where it is, or lets a pinned block go</source>
        <translation>Épingle le bloc du segment sélectionné là où il est, ou libère un bloc épinglé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re-pack the Plan...</source>
        <translation>Recompacter le plan...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>corvane::planner::SegmentLines</name>
    <message>
        <location filename="../planner/segmentlines.cpp" line="+44"/>
        <source>line %1 &quot;%2&quot;: </source>
        <translation>ligne %1 « %2 » : </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot; is not a prefix length</source>
        <translation>&quot; n&apos;est pas une longueur de préfixe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the line ends in &quot;</source>
        <translation>la ligne se termine par &quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;, not a number of hosts or a prefix length such as /24</source>
        <translation>&quot;, ni un nombre d&apos;hôtes ni une longueur de préfixe comme /24</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;, not a number of /64s or a prefix length such as /56</source>
        <translation>&quot;, ni un nombre de /64 ni une longueur de préfixe comme /56</translation>
    </message>
</context>
<context>
    <name>corvane::planner::SegmentPlan</name>
    <message>
        <location filename="../planner/segmentplan.cpp" line="+35"/>
        <source>an IPv6 segment is sized by a prefix length or a number of /64s, not by hosts</source>
        <translation>un segment IPv6 se dimensionne par une longueur de préfixe ou un nombre de /64, pas par des hôtes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>0 hosts; a segment holds at least 1</source>
        <translation>0 hôte ; un segment en contient au moins 1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 hosts; no IPv4 block holds more than %2</source>
        <translation>%1 hôtes ; aucun bloc IPv4 n&apos;en contient plus de %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>prefix length %1 is over %2, the most for %3</source>
        <translation>la longueur de préfixe %1 dépasse %2, le maximum pour %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a /%1 is larger than the parent /%2</source>
        <translation>un /%1 est plus grand que le parent /%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a /%1 is smaller than the cloud provider allows (/%2)</source>
        <translation>un /%1 est plus petit que ce que permet le fournisseur cloud (/%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a number of /64s sizes IPv6 segments only; an IPv4 segment is sized by hosts or a prefix length</source>
        <translation>un nombre de /64 ne dimensionne que les segments IPv6 ; un segment IPv4 se dimensionne par des hôtes ou une longueur de préfixe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>0 /64s; a segment holds at least 1</source>
        <translation>0 /64 ; un segment en contient au moins 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 /64s; IPv6 holds no more than 2^64 (18446744073709551616)</source>
        <translation>%1 /64 ; IPv6 n&apos;en contient pas plus de 2^64 (18446744073709551616)</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>the pinned block %1 is not in the parent %2</source>
        <translation>le bloc épinglé %1 n&apos;est pas dans le parent %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pinned without a block</source>
        <translation>épinglé sans bloc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the pinned block %1 is smaller than the /%2 the segment needs</source>
        <translation>le bloc épinglé %1 est plus petit que le /%2 dont le segment a besoin</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>segment %1%2: </source>
        <translation>segment %1%2 : </translation>
    </message>
    <message>
        <location line="+82"/>
        <source>no such segment</source>
        <translation>segment inexistant</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>host bits are set; the block is %1</source>
        <translation>des bits d&apos;hôte sont positionnés ; le bloc est %1</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>%1 is not in the parent %2</source>
        <translation>%1 n&apos;est pas dans le parent %2</translation>
    </message>
</context>
<context>
    <name>corvane::planner::UsedPrefixEditor</name>
    <message>
        <location filename="../planner/usedprefixeditor.cpp" line="+46"/>
        <location line="+9"/>
        <source>Prefixes in use</source>
        <translation>Préfixes utilisés</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The prefixes already in use or reserved in the parent: new segments go only into the space they leave free</source>
        <translation>Les préfixes déjà utilisés ou réservés dans le parent : les nouveaux segments ne vont que dans l&apos;espace qu&apos;ils laissent libre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type each prefix in use, such as 10.0.3.0/26, and its name; Ctrl+V pastes lines of &quot;prefix name&quot;</source>
        <translation>Saisissez chaque préfixe utilisé, comme 10.0.3.0/26, et son nom ; Ctrl+V colle des lignes « préfixe nom »</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A&amp;dd</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add a prefix in use at the end of the list</source>
        <translation>Cliquez ici pour ajouter un préfixe utilisé en fin de liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;move</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to remove the selected prefixes in use</source>
        <translation>Cliquez ici pour supprimer les préfixes utilisés sélectionnés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste &amp;lines</source>
        <translation>Coller des &amp;lignes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add prefixes in use from copied lines of &quot;prefix name&quot;, such as &quot;10.0.3.0/26 Lab&quot;</source>
        <translation>Cliquez ici pour ajouter des préfixes utilisés à partir de lignes copiées « préfixe nom », comme « 10.0.3.0/26 Labo »</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>type the prefix</source>
        <translation>saisissez le préfixe</translation>
    </message>
</context>
<context>
    <name>corvane::prefixlists::Approximation</name>
    <message>
        <location filename="../prefixlists/approximation.cpp" line="+206"/>
        <source>a list of IPv4 and IPv6 addresses needs at least two prefixes, one for each family</source>
        <translation>une liste d&apos;adresses IPv4 et IPv6 exige au moins deux préfixes, un par famille</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>merging %1 prefixes into at most %2 is too much work to do exactly; ask for fewer prefixes, or merge parts of the list</source>
        <translation>fusionner %1 préfixes en %2 au plus demande trop de travail pour être exact ; demandez moins de préfixes, ou fusionnez des parties de la liste</translation>
    </message>
</context>
<context>
    <name>corvane::prefixlists::ListComputation</name>
    <message>
        <location filename="../prefixlists/listcomputation.cpp" line="+126"/>
        <source>%1 to %2 takes %3 prefixes, not one: a prefix starts at a multiple of its size, and this run does not. The smallest prefix that holds it, %4, would add %5 addresses.</source>
        <translation>%1 à %2 demande %3 préfixes, pas un seul : un préfixe commence à un multiple de sa taille, et cette plage non. Le plus petit préfixe qui la contient, %4, ajouterait %5 adresses.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 prefixes, %2 IPv4 and %3 IPv6 addresses</source>
        <translation>%1 préfixes, %2 adresses IPv4 et %3 adresses IPv6</translation>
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
        <translation>Saisissez, collez ou déposez une liste : préfixes, adresses, plages a-b et masques, un par ligne ou séparés par des virgules ; # commence un commentaire</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>List %1, its first lines</source>
        <translation>Liste %1, ses premières lignes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A long list is kept whole, not as text to edit, so that the window stays quick; Compute reads all of it. Ctrl+V or a dropped file replaces it</source>
        <translation>Une longue liste est gardée entière, pas comme texte à modifier, pour que la fenêtre reste rapide ; Calculer la lit en entier. Ctrl+V ou un fichier déposé la remplace</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit as Text</source>
        <translation>Modifier en texte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load the whole list into the editor; a long list takes a while, and the window keeps working meanwhile</source>
        <translation>Charger toute la liste dans l&apos;éditeur ; une longue liste prend un moment, et la fenêtre reste utilisable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty list %1</source>
        <translation>Vider la liste %1</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>%1 bytes (counting the lines...)</source>
        <translation>%1 octets (comptage des lignes...)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 lines, %2 bytes</source>
        <translation>%1 lignes, %2 octets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List %1 is long: %2. It is kept whole, not as text to edit, so that the window stays quick; Compute, the counts and the results use all of it.</source>
        <translation>La liste %1 est longue : %2. Elle est gardée entière, pas comme texte à modifier, pour que la fenêtre reste rapide ; Calculer, les comptes et les résultats l&apos;utilisent en entier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading it into the editor: %1 of %2 bytes...</source>
        <translation>Chargement dans l&apos;éditeur : %1 sur %2 octets...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its first lines:</source>
        <translation>Ses premières lignes :</translation>
    </message>
</context>
<context>
    <name>corvane::prefixlists::ListReader</name>
    <message>
        <location filename="../prefixlists/listreader.cpp" line="+182"/>
        <source>a range runs within one family: %1 and %2 are not both IPv4 or both IPv6</source>
        <translation>une plage reste dans une seule famille : %1 et %2 ne sont pas tous deux IPv4 ou tous deux IPv6</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the range ends at %1, before it starts at %2</source>
        <translation>la plage finit à %1, avant de commencer à %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+19"/>
        <location line="+14"/>
        <source>host bits set: read as its network %1</source>
        <translation>bits d&apos;hôte positionnés : lu comme son réseau %1</translation>
    </message>
</context>
<context>
    <name>corvane::prefixlists::PrefixListsWindow</name>
    <message>
        <location filename="../prefixlists/prefixlistswindow.cpp" line="+60"/>
        <source>Prefix Lists</source>
        <translation>Listes de préfixes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Operation:</source>
        <translation>&amp;Opération :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Merge A and B</source>
        <translation>Fusionner A et B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A minus B</source>
        <translation>A moins B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In both A and B</source>
        <translation>Dans A et dans B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In A or B, not both</source>
        <translation>Dans A ou B, pas les deux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare A and B</source>
        <translation>Comparer A et B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Does A contain B?</source>
        <translation>A contient-elle B ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose what to do with the two lists</source>
        <translation>Choisissez quoi faire des deux listes</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>At &amp;most:</source>
        <translation>Au pl&amp;us :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any number</source>
        <translation>nombre quelconque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>At most prefixes</source>
        <translation>Préfixes au plus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> prefixes</source>
        <translation> préfixes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At most this many prefixes: the cover that adds the fewest addresses; the counts say how many were added</source>
        <translation>Au plus ce nombre de préfixes : la couverture qui ajoute le moins d&apos;adresses ; les totaux disent combien ont été ajoutées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Longest:</source>
        <translation>Le plus &amp;long :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest IPv4 prefix</source>
        <translation>Préfixe IPv4 le plus long</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Longest IPv6 prefix</source>
        <translation>Préfixe IPv6 le plus long</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No IPv4 prefix longer than this: shorter ones cover the rest</source>
        <translation>Aucun préfixe IPv4 plus long que celui-ci : des plus courts couvrent le reste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No IPv6 prefix longer than this: shorter ones cover the rest</source>
        <translation>Aucun préfixe IPv6 plus long que celui-ci : des plus courts couvrent le reste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As &amp;ranges</source>
        <translation>En pla&amp;ges</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show first-last ranges instead of prefixes</source>
        <translation>Afficher des plages première-dernière au lieu de préfixes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Compute</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read both lists and compute (Ctrl+Enter)</source>
        <translation>Lire les deux listes et calculer (Ctrl+Entrée)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the computation</source>
        <translation>Arrêter le calcul</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Co&amp;py Result</source>
        <translation>Copier le &amp;résultat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy every line of the result to the clipboard</source>
        <translation>Copier chaque ligne du résultat dans le presse-papiers</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>What each list held and what the result holds: entries, lines read and refused, prefixes and addresses</source>
        <translation>Ce que contenait chaque liste et ce que contient le résultat : entrées, lignes lues et refusées, préfixes et adresses</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Result %1</source>
        <translation>Résultat %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The result, one entry a line: select and copy, or use Save, Export as CSV and Print</source>
        <translation>Le résultat, une entrée par ligne : sélectionnez et copiez, ou utilisez Enregistrer, Exporter en CSV et Imprimer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lines refused and notes</source>
        <translation>Lignes refusées et remarques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lines that were refused, and why, and the prefixes read as their network</source>
        <translation>Les lignes refusées, et pourquoi, et les préfixes lus comme leur réseau</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>List %1</source>
        <translation>Liste %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open %1...</source>
        <translation>Ouvrir %1...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read list %1 from a text or CSV file</source>
        <translation>Lire la liste %1 depuis un fichier texte ou CSV</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open List</source>
        <translation>Ouvrir une liste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lists (*.txt *.csv *.lst *.list)</source>
        <translation>Listes (*.txt *.csv *.lst *.list)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Computing...</source>
        <translation>Calcul...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <location filename="../prefixlists/prefixlistsshown.cpp" line="+20"/>
        <source>Only in A</source>
        <translation>Seulement dans A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Only in B</source>
        <translation>Seulement dans B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In both</source>
        <translation>Dans les deux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In B, not in A</source>
        <translation>Dans B, pas dans A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location filename="../prefixlists/prefixlistswindow.cpp" line="+23"/>
        <source>Computed in %1 ms</source>
        <translation>Calculé en %1 ms</translation>
    </message>
    <message>
        <location filename="../prefixlists/prefixlistsshown.cpp" line="+8"/>
        <source>%1: %2 entries read (%3 lines read, %4 refused), %5</source>
        <translation>%1 : %2 entrées lues (%3 lignes lues, %4 refusées), %5</translation>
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
        <translation>A et B contiennent les mêmes adresses.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A and B differ.</source>
        <translation>A et B diffèrent.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A contains every address of B.</source>
        <translation>A contient toutes les adresses de B.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A does not contain all of B.</source>
        <translation>A ne contient pas tout B.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approximated: %1 IPv4 and %2 IPv6 addresses added.</source>
        <translation>Approximation : %1 adresses IPv4 et %2 adresses IPv6 ajoutées.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not approximated: %1.</source>
        <translation>Sans approximation : %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 (the first %2 of %3)</source>
        <translation>%1 (les %2 premiers sur %3)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, line %2: &quot;%3&quot; refused: %4</source>
        <translation>%1, ligne %2 : « %3 » refusée : %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, line %2: &quot;%3&quot;: %4</source>
        <translation>%1, ligne %2 : « %3 » : %4</translation>
    </message>
    <message>
        <location filename="../prefixlists/prefixlistsresults.cpp" line="+52"/>
        <source>Compute a result first.</source>
        <translation>Calculez d&apos;abord un résultat.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First address</source>
        <translation>Première adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last address</source>
        <translation>Dernière adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Addresses</source>
        <translation>Adresses</translation>
    </message>
</context>
<context>
    <name>corvane::subnetter::AddressCheck</name>
    <message>
        <location filename="../subnetter/addresscheck.cpp" line="+23"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid TCP/IP Address</source>
        <translation>Adresse TCP/IP invalide</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter IP Network Address</source>
        <translation>Veuillez saisir l&apos;adresse réseau IP</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter number of subnets</source>
        <translation>Veuillez saisir le nombre de sous-réseaux</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OR number of hosts required</source>
        <translation>OU le nombre d&apos;hôtes voulus</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address field %1 must hold the digits 0 to 9 only</source>
        <translation>Le champ d&apos;adresse %1 ne doit contenir que les chiffres 0 à 9</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Address byte 1 outside range 1 to 223</source>
        <translation>Octet 1 de l&apos;adresse hors de la plage 1 à 223</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address field must be between 0 and 255</source>
        <translation>Le champ d&apos;adresse doit être entre 0 et 255</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address used for loopback - invalid as address</source>
        <translation>Adresse de bouclage - invalide comme adresse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The number of subnets must be written with the digits 0 to 9 only</source>
        <translation>Le nombre de sous-réseaux doit s&apos;écrire avec les chiffres 0 à 9 uniquement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The number of hosts must be written with the digits 0 to 9 only</source>
        <translation>Le nombre d&apos;hôtes doit s&apos;écrire avec les chiffres 0 à 9 uniquement</translation>
    </message>
</context>
<context>
    <name>corvane::subnetter::ListingLine</name>
    <message>
        <location filename="../subnetter/rangelisting.cpp" line="+27"/>
        <source>This subnet mask can generate a big list</source>
        <translation>Ce masque de sous-réseau peut produire une longue liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The start of the list is generated,..BUT</source>
        <translation>Le début de la liste est produit,..MAIS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>it is NOT COMPLETE</source>
        <translation>elle n&apos;est PAS COMPLÈTE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Phew,..That was hard work,..I&apos;ll stop here now thanks!!!</source>
        <translation>Ouf,..C&apos;était du boulot,..je m&apos;arrête ici, merci !!!</translation>
    </message>
</context>
<context>
    <name>corvane::subnetter::SubnetPlan</name>
    <message>
        <location filename="../subnetter/maskselection.cpp" line="+34"/>
        <source>A Class C address cannot handle that number of  subnets</source>
        <translation>Une adresse de classe C ne peut pas gérer ce nombre de  sous-réseaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 62</source>
        <translation>Veuillez saisir une valeur entre 2 et 62</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Class B address cannot handle that number of  subnets</source>
        <translation>Une adresse de classe B ne peut pas gérer ce nombre de  sous-réseaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 16382</source>
        <translation>Veuillez saisir une valeur entre 2 et 16382</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A Class A address cannot handle that number of subnets</source>
        <translation>Une adresse de classe A ne peut pas gérer ce nombre de sous-réseaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 4194302</source>
        <translation>Veuillez saisir une valeur entre 2 et 4194302</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please enter a host value between 2 and </source>
        <translation>Veuillez saisir un nombre d&apos;hôtes entre 2 et </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A Class C address cannot handle that number of hosts</source>
        <translation>Une adresse de classe C ne peut pas gérer ce nombre d&apos;hôtes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 254</source>
        <translation>Veuillez saisir une valeur entre 2 et 254</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Class B address cannot handle that number of hosts</source>
        <translation>Une adresse de classe B ne peut pas gérer ce nombre d&apos;hôtes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 65534</source>
        <translation>Veuillez saisir une valeur entre 2 et 65534</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A Class A address cannot handle that number of hosts</source>
        <translation>Une adresse de classe A ne peut pas gérer ce nombre d&apos;hôtes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 16,777214</source>
        <translation>Veuillez saisir une valeur entre 2 et 16 777 214</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+3"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>corvane::subnetter::SubnetterResults</name>
    <message>
        <location filename="../subnetter/subnetterlayout.cpp" line="+34"/>
        <source>TCP/IP Network Address: </source>
        <translation>Adresse réseau TCP/IP : </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number of Subnets Selected: </source>
        <translation>Nombre de sous-réseaux choisi : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of Hosts Selected: </source>
        <translation>Nombre d&apos;hôtes choisi : </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Based on the above input, the program has calculated the best fit</source>
        <translation>D&apos;après les données ci-dessus, le programme a calculé le masque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet Mask as detailed below.</source>
        <translation>de sous-réseau le mieux adapté, détaillé ci-dessous.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+29"/>
        <source>Results of Subnet Calculation</source>
        <translation>Résultats du calcul de sous-réseaux</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+29"/>
        <source>Subnet Mask Required: </source>
        <translation>Masque de sous-réseau requis : </translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+29"/>
        <source>Class of Address: </source>
        <translation>Classe d&apos;adresse : </translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Total Number of Hosts available: </source>
        <translation>Nombre total d&apos;hôtes disponibles : </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+29"/>
        <source>Total Number of Subnets available: </source>
        <translation>Nombre total de sous-réseaux disponibles : </translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Number of Hosts per Subnet: </source>
        <translation>Nombre d&apos;hôtes par sous-réseau : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of Hosts Wasted: </source>
        <translation>Nombre d&apos;hôtes perdus : </translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+29"/>
        <source>Subnet Range for calculated subnet mask is as follows:</source>
        <translation>Plages des sous-réseaux pour le masque calculé :</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Total # Hosts available: </source>
        <translation>Total d&apos;hôtes disponibles : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source># Hosts per Subnet: </source>
        <translation>Hôtes par sous-réseau : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source># Hosts Wasted: </source>
        <translation>Hôtes perdus : </translation>
    </message>
</context>
<context>
    <name>corvane::subnetter::SubnetterWindow</name>
    <message>
        <location filename="../subnetter/subnetterwindow.cpp" line="+42"/>
        <source>Welcome to the TCP/IP Subnetter</source>
        <translation>Bienvenue dans l&apos;outil Sous-réseaux TCP/IP</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter TCP/IP Network Address here</source>
        <translation>Saisissez ici l&apos;adresse réseau TCP/IP</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid Input - Numerics Only</source>
        <translation>Saisie invalide - chiffres uniquement</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TCP/IP Subnetter </source>
        <translation>Sous-réseaux TCP/IP </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1. Enter Network Address and Number of Subnets or Hosts</source>
        <translation>1. Saisir l&apos;adresse réseau et le nombre de sous-réseaux ou d&apos;hôtes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Network address, octet %1</source>
        <translation>Adresse réseau, octet %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Enter Number of Subnets</source>
        <translation>Nombre de sous-réseaux</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter desired number of subnets for the TCP/IP Network Address</source>
        <translation>Saisissez le nombre de sous-réseaux voulu pour l&apos;adresse réseau TCP/IP</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OR Enter Number of Hosts</source>
        <translation>OU nombre d&apos;hôtes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter desired number of hosts for the TCP/IP Network Address</source>
        <translation>Saisissez le nombre d&apos;hôtes voulu pour l&apos;adresse réseau TCP/IP</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Calculate Mask</source>
        <translation>Calculer le masque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to perform the Calculation</source>
        <translation>Cliquez ici pour effectuer le calcul</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear All Fields</source>
        <translation>Effacer tous les champs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to clear the contents of the input fields</source>
        <translation>Cliquez ici pour effacer le contenu des champs de saisie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to return to the main options screen</source>
        <translation>Cliquez ici pour revenir à l&apos;écran des options principales</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>2. Subnet Mask, Subnet and Host Details</source>
        <translation>2. Masque de sous-réseau, détails des sous-réseaux et des hôtes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Subnet Mask Result</source>
        <translation>Masque de sous-réseau obtenu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Displays the calculated subnet mask that meets the user entered # subnets</source>
        <translation>Affiche le masque de sous-réseau calculé pour le nombre de sous-réseaux saisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP Class</source>
        <translation>Classe IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays the class of TCP/IP address entered</source>
        <translation>Affiche la classe de l&apos;adresse TCP/IP saisie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Host Id&apos;s Available with this Subnet Mask</source>
        <translation>Total des ID d&apos;hôte disponibles avec ce masque de sous-réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays the total number of  host id&apos;s available with this subnet mask</source>
        <translation>Affiche le nombre total d&apos;ID d&apos;hôte  disponibles avec ce masque de sous-réseau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actual Subnets Available With This Subnet Mask</source>
        <translation>Sous-réseaux réellement disponibles avec ce masque de sous-réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays the actual subnets available with the above subnet mask</source>
        <translation>Affiche les sous-réseaux réellement disponibles avec le masque ci-dessus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of Host Id&apos;s per subnet</source>
        <translation>Nombre d&apos;ID d&apos;hôte par sous-réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays the number of host id&apos;s for each available subnet</source>
        <translation>Affiche le nombre d&apos;ID d&apos;hôte de chaque sous-réseau disponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Host Id&apos;s wasted with this subnet mask</source>
        <translation>Total des ID d&apos;hôte perdus avec ce masque de sous-réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays the number of host id&apos;s wasted when using this calculated subnet mask</source>
        <translation>Affiche le nombre d&apos;ID d&apos;hôte perdus avec ce masque de sous-réseau calculé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. Display Address Range</source>
        <translation>3. Afficher la plage d&apos;adresses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display Address Range</source>
        <translation>Afficher la plage d&apos;adresses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to display the TCP/IP Address Range for the given Network Address and Subnet Mask</source>
        <translation>Cliquez ici pour afficher la plage d&apos;adresses TCP/IP pour l&apos;adresse réseau et le masque de sous-réseau donnés</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Displays the TCP/IP address range</source>
        <translation>Affiche la plage d&apos;adresses TCP/IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address ranges</source>
        <translation>Plages d&apos;adresses</translation>
    </message>
</context>
<context>
    <name>corvane::vlsm::AddressCheck</name>
    <message>
        <location filename="../vlsm/wizardrules.cpp" line="+42"/>
        <location line="+49"/>
        <source>Please enter a class C address</source>
        <translation>Veuillez saisir une adresse de classe C</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Entered number must be between 0 and 255</source>
        <translation>Le nombre saisi doit être entre 0 et 255</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Please choose a value</source>
        <translation>Veuillez choisir une valeur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Number of subnets mudt be 1 to 30 - Try again</source>
        <translation>Le nombre de sous-réseaux doit être de 1 à 30 - Réessayez</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Number of segments chosen is </source>
        <translation>Nombre de segments choisi : </translation>
    </message>
</context>
<context>
    <name>corvane::vlsm::VlsmAllocation</name>
    <message>
        <location filename="../vlsm/vlsmallocation.cpp" line="+93"/>
        <source>Class C segment cant handle </source>
        <translation>Un segment de classe C ne peut pas gérer </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hosts in a subnet</source>
        <translation>hôtes dans un sous-réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a number between 1 and 62</source>
        <translation>Veuillez saisir un nombre entre 1 et 62</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter data in all fields</source>
        <translation>Veuillez remplir tous les champs</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Segment </source>
        <translation>Segment </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> has </source>
        <translation> a </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> hosts</source>
        <translation> hôtes</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot assign a subnet mask to subnet </source>
        <translation>Impossible d&apos;attribuer un masque de sous-réseau au sous-réseau </translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Subnet </source>
        <translation>Sous-réseau </translation>
    </message>
    <message>
        <location line="-1"/>
        <source> lower address is </source>
        <translation> adresse basse : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> upper address is </source>
        <translation> adresse haute : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet mask for segment </source>
        <translation>Masque de sous-réseau du segment </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> is 255.255.255.</source>
        <translation> : 255.255.255.</translation>
    </message>
</context>
<context>
    <name>corvane::vlsm::VlsmWindow</name>
    <message>
        <location filename="../vlsm/vlsmwindow.cpp" line="+40"/>
        <source>TCP/IP Class C VLSM Assistant</source>
        <translation>Assistant VLSM classe C TCP/IP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter details as instructed below</source>
        <translation>Veuillez saisir les informations comme indiqué ci-dessous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to the Class C Variable Subnet Wizard</source>
        <translation>Bienvenue dans l&apos;assistant de sous-réseaux variables classe C</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This subnet wizard will calculate variable subnet masks for your Class C address. Please enter your Class C address then click the continue button to continue.</source>
        <translation>Cet assistant calcule des masques de sous-réseau variables pour votre adresse de classe C. Saisissez votre adresse de classe C puis cliquez sur le bouton Continuer pour poursuivre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The wizard uses this area to question your subnet requirements</source>
        <translation>L&apos;assistant utilise cette zone pour vous interroger sur vos besoins en sous-réseaux</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid Input - Numerics Only</source>
        <translation>Saisie invalide - chiffres uniquement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Class C address, octet %1</source>
        <translation>Adresse de classe C, octet %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+161"/>
        <location line="+20"/>
        <location line="+22"/>
        <source>Number of subnets</source>
        <translation>Nombre de sous-réseaux</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Too many digits - a segment has 1 to 62 hosts</source>
        <translation>Trop de chiffres - un segment a de 1 à 62 hôtes</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+77"/>
        <source>Hosts in subnet %1</source>
        <translation>Hôtes du sous-réseau %1</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>The VLSM Assistant will variably subnet the Class C address based on the entered subnets only. It does not take future subnet expansion into account in its calculations. </source>
        <translation>L&apos;assistant VLSM découpe l&apos;adresse de classe C en sous-réseaux variables d&apos;après les seuls sous-réseaux saisis. Il ne tient pas compte d&apos;une future extension des sous-réseaux dans ses calculs. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This area displays the results of the wizards calculations</source>
        <translation>Cette zone affiche les résultats des calculs de l&apos;assistant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear Input</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to reset the wizard and start again</source>
        <translation>Cliquez ici pour réinitialiser l&apos;assistant et recommencer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to return to the previous window</source>
        <translation>Cliquez ici pour revenir à la fenêtre précédente</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>How many segments do you have?</source>
        <translation>Combien de segments avez-vous ?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enter the number of hosts for each segment</source>
        <translation>Saisissez le nombre d&apos;hôtes de chaque segment</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Click the Continue button below to use the wizard again</source>
        <translation>Cliquez sur le bouton Continuer ci-dessous pour réutiliser l&apos;assistant</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter your Class C address then click the Continue button to continue</source>
        <translation>Saisissez votre adresse de classe C puis cliquez sur le bouton Continuer pour poursuivre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter your class C address and click the Continue button below to use the wizard again</source>
        <translation>Saisissez votre adresse de classe C et cliquez sur le bouton Continuer ci-dessous pour réutiliser l&apos;assistant</translation>
    </message>
</context>
<context>
    <name>corvane::vlsm::Vlsmlayout</name>
    <message>
        <location filename="../vlsm/vlsmlayout.cpp" line="+24"/>
        <source>Results of Class C VLSM Assistant</source>
        <translation>Résultats de l&apos;assistant VLSM classe C</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suggested VLSM for the following subnets entered are:</source>
        <translation>Le VLSM suggéré pour les sous-réseaux saisis est :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>N.B. The VLSM details calculated are suggested figures only</source>
        <translation>N.B. Les détails VLSM calculés ne sont que des suggestions</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Results of Class C VLSM Assistant are:</source>
        <translation>Les résultats de l&apos;assistant VLSM classe C sont :</translation>
    </message>
</context>
</TS>
