<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>ResultsOutput</name>
    <message>
        <location filename="../output/resultscommands.cpp" line="+96"/>
        <source>Written to %1</source>
        <translation>Escrito en %1</translation>
    </message>
</context>
<context>
    <name>corvane::app</name>
    <message>
        <location filename="../app/launch.cpp" line="+74"/>
        <source>the output could not be written: %1</source>
        <translation>no se pudo escribir la salida: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1; this start runs on its own</source>
        <translation>%1; este inicio se ejecuta por separado</translation>
    </message>
    <message>
        <location filename="../app/startarguments.cpp" line="+31"/>
        <source>Run &apos;%1 --help&apos; for the options and the names of the tools.</source>
        <translation>Ejecute &apos;%1 --help&apos; para ver las opciones y los nombres de las herramientas.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tools (--tool NAME):</source>
        <translation>Herramientas (--tool NOMBRE):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A program that runs already opens what a later start names and comes to the
front, and the later start ends, unless the settings allow several instances.
Exit status: 0 success, 2 wrong usage, 4 the output could not be written.
</source>
        <translation>Un programa ya en ejecución abre lo que indica un inicio posterior y pasa al
primer plano, y el inicio posterior termina, salvo que se permitan varias instancias.
Estado de salida: 0 éxito, 2 uso incorrecto, 4 no se pudo escribir la salida.
</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be read: %2</source>
        <translation>no se pudo leer %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be opened as a plan: %2</source>
        <translation>%1 no se puede abrir como plan: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Usage: %1 [--tool NAME]... [ADDRESS | PREFIX | PLAN]</source>
        <translation>Uso: %1 [--tool NOMBRE]... [DIRECCIÓN | PREFIJO | PLAN]</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TCP/IP Corvane: subnets, addresses and address plans for IPv4 and IPv6 networks.</source>
        <translation>TCP/IP Corvane: subredes, direcciones y planes de direcciones para redes IPv4 e IPv6.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Muestra la versión del programa y termina.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the tool of this name (see Tools below); may be given more than once.</source>
        <translation>Abre la herramienta con este nombre (vea Herramientas más abajo); se puede indicar varias veces.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADDRESS</source>
        <translation>DIRECCIÓN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An IPv4 or IPv6 address or prefix, such as 10.0.0.0/8, 2001:db8::/32 or 192.168.1.7 255.255.255.0 (one argument or two), opened in the Classless Calculator.</source>
        <translation>Una dirección o prefijo IPv4 o IPv6, como 10.0.0.0/8, 2001:db8::/32 o 192.168.1.7 255.255.255.0 (uno o dos argumentos), abierto en la Calculadora sin clases.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PLAN</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A plan file saved by the Address Planner, opened in the planner.</source>
        <translation>Un archivo de plan guardado por el Planificador de direcciones, abierto en el planificador.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>unknown tool &quot;%1&quot;; the tools are %2</source>
        <translation>herramienta desconocida &quot;%1&quot;; las herramientas son %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&quot;%1&quot; is not an address, a prefix or a plan file: %2</source>
        <translation>&quot;%1&quot; no es una dirección, un prefijo ni un archivo de plan: %2</translation>
    </message>
</context>
<context>
    <name>corvane::app::AboutWindow</name>
    <message>
        <location filename="../app/aboutwindow.cpp" line="+27"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> for Win95</source>
        <translation> para Win95</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TCP/IP Corvane chooses subnet masks, checks addresses against masks, plans class C VLSM blocks and converts numbers and MAC addresses for people who lay out IPv4 networks by hand.</source>
        <translation>TCP/IP Corvane elige máscaras de subred, comprueba direcciones con sus máscaras, planifica bloques VLSM de clase C y convierte números y direcciones MAC para quienes diseñan redes IPv4 a mano.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It sends and receives nothing over the network: every result is worked out on this computer and can be saved or printed.</source>
        <translation>No envía ni recibe nada por la red: cada resultado se calcula en este equipo y puede guardarse o imprimirse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>corvane::app::Commands</name>
    <message>
        <location filename="../app/commands.cpp" line="+38"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to quit the application</source>
        <translation>Haga clic aquí para salir de la aplicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP/IP &amp;Calculator</source>
        <translation>&amp;Calculadora TCP/IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP/IP Calculator</source>
        <translation>Calculadora TCP/IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to start the TCP/IP Calculator for validation of an IP address against a subnet mask</source>
        <translation>Haga clic aquí para iniciar la Calculadora TCP/IP y validar una dirección IP con una máscara de subred</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TCP/IP &amp;Subnetter</source>
        <translation>&amp;Subredes TCP/IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP/IP Subnetter</source>
        <translation>Subredes TCP/IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to start the TCP/IP Subnetter for calculating the right subnet mask to use for a given network address</source>
        <translation>Haga clic aquí para iniciar Subredes TCP/IP y calcular la máscara de subred adecuada para una dirección de red dada</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Class C &amp;VLSM Assistant</source>
        <translation>Asistente &amp;VLSM clase C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class C VLSM Assistant</source>
        <translation>Asistente VLSM clase C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to calculate VLSM for up to 30 subnets for a Class C IP Address</source>
        <translation>Haga clic aquí para calcular VLSM de hasta 30 subredes para una dirección IP de clase C</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;MAC Converter</source>
        <translation>Conversor &amp;MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC Converter</source>
        <translation>Conversor MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for the MAC address conversion utility</source>
        <translation>Haga clic aquí para la utilidad de conversión de direcciones MAC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Bin/Dec/Hex</source>
        <translation>&amp;Bin/Dec/Hex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bin/Dec/Hex</source>
        <translation>Bin/Dec/Hex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for a Binary/Decimal/Hexadecimal Calculator</source>
        <translation>Haga clic aquí para una calculadora binario/decimal/hexadecimal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Common &amp;Lists</source>
        <translation>&amp;Listas comunes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Common Lists</source>
        <translation>Listas comunes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for commmon listings of TCP/UDP port numbers, TCP/IP Multicast addresses and ethernet MAC vendor codes</source>
        <translation>Haga clic aquí para ver listas comunes de números de puerto TCP/UDP, direcciones multicast TCP/IP y códigos de fabricante MAC Ethernet</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Look Up</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to look up a port, a service or the vendor of a MAC address in the system&apos;s databases</source>
        <translation>Haga clic aquí para buscar un puerto, un servicio o el fabricante de una dirección MAC en las bases de datos del sistema</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save As...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save results</source>
        <translation>Guardar resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to save the results of the Subnetter and VLSM output to an ASCII file</source>
        <translation>Haga clic aquí para guardar los resultados de Subredes y VLSM en un archivo ASCII</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print results</source>
        <translation>Imprimir resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to print the results of the Subnetter and VLSM output</source>
        <translation>Haga clic aquí para imprimir los resultados de Subredes y VLSM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to details about the program</source>
        <translation>Haga clic aquí para ver detalles del programa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help (Windows format)</source>
        <translation>Ay&amp;uda (formato Windows)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for Windows Help</source>
        <translation>Haga clic aquí para la Ayuda de Windows</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help (&amp;WWW format)</source>
        <translation>Ayuda (formato &amp;WWW)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web help</source>
        <translation>Ayuda web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for help in HTML (web) format</source>
        <translation>Haga clic aquí para la ayuda en formato HTML (web)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Show or hide the help text</source>
        <translation>Mostrar u ocultar el texto de ayuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here hide/show the help text area immediately below this button</source>
        <translation>Haga clic aquí para ocultar/mostrar el área de ayuda justo debajo de este botón</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Classless Calculator</source>
        <translation>Calculadora sin clases</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here for the classless calculator: IPv4 and IPv6 prefixes, splitting into subnets and summarising</source>
        <translation>Haga clic aquí para la calculadora sin clases: prefijos IPv4 e IPv6, división en subredes y resumen</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Address Planner</source>
        <translation>Planificador de direcciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to plan named segments of any size inside an IPv4 or IPv6 block</source>
        <translation>Haga clic aquí para planificar segmentos con nombre de cualquier tamaño dentro de un bloque IPv4 o IPv6</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Prefix Lists</source>
        <translation>Listas de prefijos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to merge, subtract, intersect and compare whole lists of IPv4 and IPv6 prefixes</source>
        <translation>Haga clic aquí para unir, restar, intersecar y comparar listas completas de prefijos IPv4 e IPv6</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This Computer&apos;s &amp;Networks</source>
        <translation>&amp;Redes de este equipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This Computer&apos;s Networks</source>
        <translation>Redes de este equipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to see this computer&apos;s networks and fill a tool with one</source>
        <translation>Haga clic aquí para ver las redes de este equipo y rellenar una herramienta con una de ellas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cascade</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tile &amp;Horizontally</source>
        <translation>Mosaico &amp;horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tile Horizontally</source>
        <translation>Mosaico horizontal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tile &amp;Vertically</source>
        <translation>Mosaico &amp;vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tile Vertically</source>
        <translation>Mosaico vertical</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Arrange</source>
        <translation>&amp;Organizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export as &amp;CSV...</source>
        <translation>Exportar a &amp;CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export as CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to export the results of the Subnetter and VLSM output as a table for a spreadsheet</source>
        <translation>Haga clic aquí para exportar los resultados de Subredes y VLSM como tabla para una hoja de cálculo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to see the printout of the results before printing it</source>
        <translation>Haga clic aquí para ver la impresión de los resultados antes de imprimirla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export as P&amp;DF...</source>
        <translation>Exportar a P&amp;DF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export as PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to write the printout of the results into a PDF file</source>
        <translation>Haga clic aquí para escribir la impresión de los resultados en un archivo PDF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open Plan...</source>
        <translation>&amp;Abrir plan...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Plan</source>
        <translation>Abrir plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to open an address plan saved by the Address Planner</source>
        <translation>Haga clic aquí para abrir un plan de direcciones guardado por el Planificador de direcciones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Plan &amp;As...</source>
        <translation>Guardar p&amp;lan como...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Plan As</source>
        <translation>Guardar plan como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to save the address plan under a new name</source>
        <translation>Haga clic aquí para guardar el plan de direcciones con otro nombre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Import CSV into Plan...</source>
        <translation>Im&amp;portar CSV al plan...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import CSV into Plan</source>
        <translation>Importar CSV al plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to bring prefixes from a CSV file, such as a NetBox or phpIPAM export, into the Address Planner</source>
        <translation>Haga clic aquí para traer al Planificador de direcciones los prefijos de un archivo CSV, como una exportación de NetBox o phpIPAM</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export Plan for &amp;NetBox...</source>
        <translation>Exportar plan para &amp;NetBox...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Plan for NetBox</source>
        <translation>Exportar plan para NetBox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to write the address plan as a CSV file that NetBox&apos;s prefix import takes</source>
        <translation>Haga clic aquí para escribir el plan de direcciones como un archivo CSV que acepta la importación de prefijos de NetBox</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Se&amp;ttings...</source>
        <translation>Con&amp;figuración...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to choose the language, the theme, what shows at start-up, the web browser and the rule for links in new plans</source>
        <translation>Haga clic aquí para elegir el idioma, el tema, lo que se muestra al iniciar, el navegador web y la regla de enlaces en los planes nuevos</translation>
    </message>
</context>
<context>
    <name>corvane::app::GettingStartedWindow</name>
    <message>
        <location filename="../app/gettingstartedwindow.cpp" line="+28"/>
        <source>Getting Started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Welcome to the new TCP/IP Corvane for Win95</source>
        <translation>Bienvenido al nuevo TCP/IP Corvane para Win95</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is the all new TCP/IP Corvane. To get started, click on one of the buttons on the above toolbar to start using that function. As you move your mouse around the toolbar buttons and active windows, the area immediately below the toolbar will display a brief description of what your mouse is pointing to. Dont forget to view the new web based help by clicking on the toolbar button that depicts a picture of a web. This will guide you through some of the functions of the program, as well as providing a handy quick TCP/IP tutorial for the new user.</source>
        <translation>Este es el completamente nuevo TCP/IP Corvane. Para empezar, haga clic en uno de los botones de la barra de herramientas de arriba para usar esa función. Al mover el ratón sobre los botones de la barra de herramientas y las ventanas activas, el área justo debajo de la barra mostrará una breve descripción de lo que señala el ratón. No olvide ver la nueva ayuda web haciendo clic en el botón de la barra de herramientas con el dibujo de una telaraña. Le guiará por algunas funciones del programa y ofrece además un práctico tutorial rápido de TCP/IP para el usuario nuevo.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This window will self destruct in</source>
        <translation>Esta ventana se autodestruirá en</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close This Window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show at start-up</source>
        <translation>Mostrar al iniciar</translation>
    </message>
</context>
<context>
    <name>corvane::app::MainWindow</name>
    <message>
        <location filename="../app/mainwindow.cpp" line="+54"/>
        <source>Welcome to the New TCP/IP Corvane</source>
        <translation>Bienvenido al nuevo TCP/IP Corvane</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close This Window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
</context>
<context>
    <name>corvane::app::PlanDocuments</name>
    <message>
        <location filename="../app/plandocuments.cpp" line="+84"/>
        <source>No plans yet</source>
        <translation>Aún no hay planes</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
</context>
<context>
    <name>corvane::app::SettingsDialog</name>
    <message>
        <location filename="../app/settingsdialog.cpp" line="+27"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+14"/>
        <source>System</source>
        <translation>Sistema</translation>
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
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A new language takes effect when the program starts next.</source>
        <translation>Un idioma nuevo se aplica la próxima vez que se inicia el programa.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Theme:</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow &amp;several instances of the program</source>
        <translation>Permitir &amp;varias instancias del programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the splash window at start-&amp;up</source>
        <translation>Mostrar la pantalla de presentación al ini&amp;ciar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;Getting Started at start-up</source>
        <translation>Mostrar &amp;Primeros pasos al iniciar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>none chosen</source>
        <translation>ninguno elegido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the web browser</source>
        <translation>Elegir el navegador web</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Web browser:</source>
        <translation>Navegador &amp;web:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New &amp;plans give links of 2 hosts a /31 (RFC 3021)</source>
        <translation>Los &amp;nuevos planes dan una /31 a los enlaces de 2 hosts (RFC 3021)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Programs (*)</source>
        <translation>Programas (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The web browser must be a program file:</source>
        <translation>El navegador web debe ser un archivo de programa:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The web browser could not be kept:</source>
        <translation>No se pudo guardar el navegador web:</translation>
    </message>
</context>
<context>
    <name>corvane::app::SingleInstance</name>
    <message>
        <location filename="../app/singleinstance.cpp" line="+45"/>
        <source>cannot take the lock %1</source>
        <translation>no se puede obtener el bloqueo %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the running program cannot be reached: %1</source>
        <translation>no se puede contactar con el programa en ejecución: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the running program did not answer</source>
        <translation>el programa en ejecución no respondió</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot listen on %1: %2</source>
        <translation>no se puede escuchar en %1: %2</translation>
    </message>
</context>
<context>
    <name>corvane::app::SplashWindow</name>
    <message>
        <location filename="../app/splashwindow.cpp" line="+37"/>
        <source> for Win95</source>
        <translation> para Win95</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subnet masks, address ranges, VLSM plans and conversions for IPv4 networks, worked out on your own desk.</source>
        <translation>Máscaras de subred, rangos de direcciones, planes VLSM y conversiones para redes IPv4, calculados en su propio escritorio.</translation>
    </message>
</context>
<context>
    <name>corvane::calculator::BinaryRuns</name>
    <message>
        <location filename="../calculator/binaryruns.cpp" line="+58"/>
        <source>network bits %1</source>
        <translation>bits de red %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>subnet bits %1</source>
        <translation>bits de subred %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>host bits %1</source>
        <translation>bits de host %1</translation>
    </message>
</context>
<context>
    <name>corvane::calculator::CalculatorWindow</name>
    <message>
        <location filename="../calculator/calculatorwindow.cpp" line="+108"/>
        <source>Invalid Input - Enter Numerics Only</source>
        <translation>Entrada no válida - Solo números</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TCP/IP Calculator</source>
        <translation>Calculadora TCP/IP</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welcome to the TCP/IP Calculator</source>
        <translation>Bienvenido a la Calculadora TCP/IP</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. Enter Calculator Options</source>
        <translation>1. Opciones de la calculadora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Address/Mask in Binary </source>
        <translation>Dirección/máscara binaria </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click here to display the calculated address and mask in colour-coded binary</source>
        <translation>Haga clic aquí para mostrar la dirección y la máscara calculadas en binario con colores</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enable Subnet Zero</source>
        <translation>Habilitar subred cero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click this field to enable subnet zero calculations</source>
        <translation>Haga clic en este campo para habilitar los cálculos con subred cero</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>IP Address Reference</source>
        <translation>Referencia de direcciones IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This frame provides a handy reference for IP class address boundaries</source>
        <translation>Este marco ofrece una referencia práctica de los límites de las clases de direcciones IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Class A -&gt; 1.x.x.x to 126.x.x.x</source>
        <translation>1. Clase A -&gt; 1.x.x.x a 126.x.x.x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2. Class B -&gt; 128.0.x.x to 191.255.x.x</source>
        <translation>2. Clase B -&gt; 128.0.x.x a 191.255.x.x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Class C -&gt; 192.0.0.x to 223.255.255.x</source>
        <translation>3. Clase C -&gt; 192.0.0.x a 223.255.255.x</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2. Enter IP Address and Subnet Mask</source>
        <translation>2. Introducir dirección IP y máscara de subred</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter the TCP/IP Address in the top four (4) fields</source>
        <translation>Introduzca la dirección TCP/IP en los cuatro (4) campos superiores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the TCP/IP subnet mask in the bottom four (4) fields</source>
        <translation>Introduzca la máscara de subred TCP/IP en los cuatro (4) campos inferiores</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>IP Address, octet %1</source>
        <translation>Dirección IP, octeto %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet Mask, octet %1</source>
        <translation>Máscara de subred, octeto %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Validate Address</source>
        <translation>Validar dirección</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to validate the IP address</source>
        <translation>Haga clic aquí para validar la dirección IP</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move the slider sideways to change the subnet mask you require</source>
        <translation>Mueva el control deslizante hacia los lados para cambiar la máscara de subred que necesita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subnet mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address in Binary</source>
        <translation>Dirección en binario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mask in Binary</source>
        <translation>Máscara en binario</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Network in Red</source>
        <translation>Red en rojo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subnet in Blue</source>
        <translation>Subred en azul</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Host in Yellow</source>
        <translation>Host en amarillo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. IP Calculator Validation Results and Address Breakdown Details</source>
        <translation>3. Resultados de validación y desglose de la dirección IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The IP validation results and address breakdown details are contained in this frame</source>
        <translation>Este marco contiene los resultados de validación IP y el desglose de la dirección</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address Valid with this mask</source>
        <translation>Dirección válida con esta máscara</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Class of IP Address</source>
        <translation>Clase de dirección IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The class of IP address is shown in this field</source>
        <translation>Este campo muestra la clase de la dirección IP</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Network </source>
        <translation>Red </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The network component of the address is shown in this field</source>
        <translation>Este campo muestra la parte de red de la dirección</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subnet </source>
        <translation>Subred </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The subnet component of the address is shown in this field</source>
        <translation>Este campo muestra la parte de subred de la dirección</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host </source>
        <translation>Host </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The host component of the IP address is shown in this field</source>
        <translation>Este campo muestra la parte de host de la dirección IP</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Network Address</source>
        <translation>Dirección de red</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The full network address is shown in this field</source>
        <translation>Este campo muestra la dirección de red completa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Subnet Address</source>
        <translation>Dirección de subred</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The full subnet address is shown in this field</source>
        <translation>Este campo muestra la dirección de subred completa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host Address</source>
        <translation>Dirección de host</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The full host address is shown in this field</source>
        <translation>Este campo muestra la dirección de host completa</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>4. IP Address Subnet Details</source>
        <translation>4. Detalles de la subred</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The IP Address Subnet details are contained in this frame</source>
        <translation>Este marco contiene los detalles de subred de la dirección IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP Address Subnet Details</source>
        <translation>Detalles de la subred</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In Subnet Address Range</source>
        <translation>Rango de la subred</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TO</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Broadcast Address</source>
        <translation>Dirección de difusión</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to end the calculator</source>
        <translation>Haga clic aquí para cerrar la calculadora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear Input</source>
        <translation>Borrar entrada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to clear the input fields</source>
        <translation>Haga clic aquí para borrar los campos de entrada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to clear all the fields</source>
        <translation>Haga clic aquí para borrar todos los campos</translation>
    </message>
</context>
<context>
    <name>corvane::calculator::ResultPanels</name>
    <message>
        <location filename="../calculator/addresscheck.cpp" line="+24"/>
        <source>Please enter data in all fields</source>
        <translation>Introduzca datos en todos los campos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Address must start in range 1 to 223</source>
        <translation>Dirección IP no válida - Motivo: la dirección debe empezar entre 1 y 223</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Address and/or mask fields must be between 0 and 255</source>
        <translation>Dirección IP no válida - Motivo: los campos de dirección y/o máscara deben estar entre 0 y 255</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid IP Address - Reason: Address used for loopback</source>
        <translation>Dirección IP no válida - Motivo: dirección usada para loopback</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect Subnet Mask - Reason: Class A subnet mask must start with 255</source>
        <translation>Máscara de subred incorrecta - Motivo: la máscara de clase A debe empezar por 255</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect Subnet Mask- Reason: Class B subnet mask must start with 255.255.x.x</source>
        <translation>Máscara de subred incorrecta - Motivo: la máscara de clase B debe empezar por 255.255.x.x</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect Subnet Mask  - Reason: Class C subnet mask must start with 255.255.255.x</source>
        <translation>Máscara de subred incorrecta  - Motivo: la máscara de clase C debe empezar por 255.255.255.x</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid subnet mask - Reason: Values can only be 0, 192, 224, 240, 248, 252 and 255. 128 and 254 can also be used by Class A and B addresses</source>
        <translation>Máscara de subred no válida - Motivo: los valores solo pueden ser 0, 192, 224, 240, 248, 252 y 255. 128 y 254 también sirven para direcciones de clase A y B</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid mask - Reason: This program doesnt support host subnet masks</source>
        <translation>Máscara no válida - Motivo: este programa no admite máscaras de host</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Host all binary zeroes</source>
        <translation>Dirección IP no válida - Motivo: host todo ceros en binario</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Host address is all binary zeroes</source>
        <translation>Dirección IP no válida - Motivo: la dirección de host es todo ceros en binario</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Host is broadcast address</source>
        <translation>Dirección IP no válida - Motivo: el host es la dirección de difusión</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Using Subnet Zero</source>
        <translation>Dirección IP no válida - Motivo: usa la subred cero</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Using subnet zero</source>
        <translation>Dirección IP no válida - Motivo: usa la subred cero</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address - Reason: Subnet is broadcast subnet</source>
        <translation>Dirección IP no válida - Motivo: la subred es la subred de difusión</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>corvane::classless</name>
    <message>
        <location filename="../classless/prefixdetails.cpp" line="+38"/>
        <source>Reverse DNS zones</source>
        <translation>Zonas DNS inversas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 zones cover this /%2 exactly</source>
        <translation>%1 zonas cubren exactamente este /%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The fewest reverse-DNS zones that together cover the prefix exactly</source>
        <translation>El menor número de zonas DNS inversas que juntas cubren exactamente el prefijo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reverse DNS zone</source>
        <translation>Zona DNS inversa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the zone that holds this /</source>
        <translation>la zona que contiene este /</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (off the octet boundaries)</source>
        <translation> (fuera de los límites de octeto)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (off the nibble boundaries)</source>
        <translation> (fuera de los límites de nibble)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RFC 2317 delegation</source>
        <translation>Delegación RFC 2317</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name its /24&apos;s zone delegates it under</source>
        <translation>el nombre con que la zona de su /24 lo delega</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name under which the /24&apos;s zone delegates this block (RFC 2317: first address, &quot;/&quot;, prefix length)</source>
        <translation>El nombre con que la zona del /24 delega este bloque (RFC 2317: primera dirección, &quot;/&quot;, longitud de prefijo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RFC 4183 delegation</source>
        <translation>Delegación RFC 4183</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the same without a &quot;/&quot;</source>
        <translation>lo mismo sin &quot;/&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The delegation name with &quot;-&quot; in place of &quot;/&quot; (RFC 4183)</source>
        <translation>El nombre de delegación con &quot;-&quot; en lugar de &quot;/&quot; (RFC 4183)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PTR name</source>
        <translation>Nombre PTR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of the address typed</source>
        <translation>de la dirección escrita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name under in-addr.arpa or ip6.arpa that holds the address&apos;s reverse record</source>
        <translation>El nombre bajo in-addr.arpa o ip6.arpa que contiene el registro inverso de la dirección</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Embedded IPv4</source>
        <translation>IPv4 incrustada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Embedded IPv4 (%1)</source>
        <translation>IPv4 incrustada (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The IPv4 address inside the IPv6 address: NAT64, 6to4, mapped, compatible or Teredo</source>
        <translation>La dirección IPv4 dentro de la dirección IPv6: NAT64, 6to4, mapeada, compatible o Teredo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EUI-64 MAC</source>
        <translation>MAC EUI-64</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>behind the modified EUI-64 interface identifier</source>
        <translation>detrás del identificador de interfaz EUI-64 modificado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The MAC address the interface identifier was made from (ff:fe in its middle, the universal/local bit inverted)</source>
        <translation>La dirección MAC de la que se formó el identificador de interfaz (ff:fe en medio, el bit universal/local invertido)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solicited-node group</source>
        <translation>Grupo de nodo solicitado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of the address typed (RFC 4291)</source>
        <translation>de la dirección escrita (RFC 4291)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The multicast group a host joins for the address: ff02::1:ff00:0/104 and its last 24 bits</source>
        <translation>El grupo multicast al que se une un host por la dirección: ff02::1:ff00:0/104 y sus últimos 24 bits</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Global ID</source>
        <translation>ID global</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>looks random, as RFC 4193 asks</source>
        <translation>parece aleatorio, como pide la RFC 4193</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The 40-bit global ID of the unique local prefix, which RFC 4193 asks to be random</source>
        <translation>El ID global de 40 bits del prefijo local único, que la RFC 4193 pide que sea aleatorio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>First subnets</source>
        <translation>Primeras subredes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its first /64s</source>
        <translation>sus primeras /64</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first /64s of the prefix, one for each link</source>
        <translation>Las primeras /64 del prefijo, una por enlace</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>network bits %1</source>
        <translation>bits de red %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>host bits %1</source>
        <translation>bits de host %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expanded address</source>
        <translation>Dirección expandida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expanded network</source>
        <translation>Red expandida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prefix length</source>
        <translation>Longitud de prefijo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Netmask</source>
        <translation>Máscara de red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wildcard mask</source>
        <translation>Máscara comodín</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broadcast</source>
        <translation>Difusión</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none in a /</source>
        <translation>ninguna en una /</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (RFC 3021)</source>
        <translation> (RFC 3021)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last address</source>
        <translation>Última dirección</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IPv6 has no broadcast: every address counts</source>
        <translation>IPv6 no tiene difusión: toda dirección cuenta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a point-to-point link (RFC 3021)</source>
        <translation>un enlace punto a punto (RFC 3021)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a single host</source>
        <translation>un único host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First host</source>
        <translation>Primer host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last host</source>
        <translation>Último host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Addresses</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usable hosts</source>
        <translation>Hosts utilizables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Classful class</source>
        <translation>Clase (con clases)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for reference</source>
        <translation>como referencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Binary</source>
        <translation>Binario</translation>
    </message>
</context>
<context>
    <name>corvane::classless::ClasslessWindow</name>
    <message>
        <location filename="../classless/classlesswindow.cpp" line="+34"/>
        <source>Classless Calculator</source>
        <translation>Calculadora sin clases</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Prefix or address:</source>
        <translation>Prefijo o dirección:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>10.20.30.40/14   2001:db8::1/48</source>
        <translation>10.20.30.40/14   2001:db8::1/48</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type an IPv4 or IPv6 address, with a prefix length (/24), a netmask, a wildcard mask or a hexadecimal mask, or alone for a single host</source>
        <translation>Escriba una dirección IPv4 o IPv6, con una longitud de prefijo (/24), una máscara de red, una máscara comodín o una máscara hexadecimal, o sola para un único host</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>How the input was read, or exactly what is wrong with it</source>
        <translation>Cómo se leyó la entrada, o qué tiene de malo exactamente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Results</source>
        <translation>&amp;Resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;plit</source>
        <translation>&amp;División</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ummarise</source>
        <translation>Re&amp;sumen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;ange</source>
        <translation>R&amp;ango</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The prefix&apos;s results, its split into subnets, the summary of a list of prefixes, and an address range as prefixes</source>
        <translation>Los resultados del prefijo, su división en subredes, el resumen de una lista de prefijos y un rango de direcciones como prefijos</translation>
    </message>
</context>
<context>
    <name>corvane::classless::GeneratorBar</name>
    <message>
        <location filename="../classless/generatorbar.cpp" line="+23"/>
        <source>&amp;New ULA /48</source>
        <translation>&amp;Nueva ULA /48</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New unique local /48</source>
        <translation>Nuevo /48 local único</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Makes a unique local /48 (fd00::/8 and 40 bits from the system&apos;s random source, RFC 4193) and shows its results</source>
        <translation>Crea un /48 local único (fd00::/8 y 40 bits de la fuente aleatoria del sistema, RFC 4193) y muestra sus resultados</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Private IPv4 len&amp;gth:</source>
        <translation>Lon&amp;gitud IPv4 privada:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Private IPv4 network length</source>
        <translation>Longitud de la red IPv4 privada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The prefix length of the random private IPv4 network, 8 to 32</source>
        <translation>La longitud de prefijo de la red IPv4 privada aleatoria, de 8 a 32</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Random networ&amp;k</source>
        <translation>Red alea&amp;toria</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Random private IPv4 network</source>
        <translation>Red IPv4 privada aleatoria</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draws a private IPv4 network of that length from 10.0.0.0/8, 172.16.0.0/12 and 192.168.0.0/16 (RFC 1918) and shows its results</source>
        <translation>Toma una red IPv4 privada de esa longitud de 10.0.0.0/8, 172.16.0.0/12 y 192.168.0.0/16 (RFC 1918) y muestra sus resultados</translation>
    </message>
</context>
<context>
    <name>corvane::classless::PrefixResultsTab</name>
    <message>
        <location filename="../classless/prefixresultstab.cpp" line="+52"/>
        <source>What the block is for, from the special-purpose address registries</source>
        <translation>Para qué sirve el bloque, según los registros de direcciones de uso especial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The class the address would have in classful addressing, shown for reference only</source>
        <translation>La clase que tendría la dirección en el direccionamiento con clases, solo como referencia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The reverse-DNS zone that holds the prefix (in-addr.arpa or ip6.arpa)</source>
        <translation>La zona DNS inversa que contiene el prefijo (in-addr.arpa o ip6.arpa)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The addresses a host can use: a /31 has two (RFC 3021), a /32 one; IPv6 counts them all</source>
        <translation>Las direcciones que puede usar un host: una /31 tiene dos (RFC 3021), una /32 una; IPv6 las cuenta todas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 of the prefix read above; select it or right-click it to copy it</source>
        <translation>Valor «%1» del prefijo leído arriba; selecciónelo o haga clic derecho para copiarlo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Results of the prefix</source>
        <translation>Resultados del prefijo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The results of the prefix read above; select a value or right-click it to copy it</source>
        <translation>Los resultados del prefijo leído arriba; seleccione un valor o haga clic derecho para copiarlo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Binary</source>
        <translation>Binario</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The address typed, in binary: the network bits in red, the host bits in olive</source>
        <translation>La dirección escrita, en binario: los bits de red en rojo, los de host en oliva</translation>
    </message>
</context>
<context>
    <name>corvane::classless::RangeTab</name>
    <message>
        <location filename="../classless/rangetab.cpp" line="+40"/>
        <source>Range:</source>
        <translation>Rango:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>first - last</source>
        <translation>primera - última</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a range of addresses as first - last; Enter turns it into prefixes</source>
        <translation>Escriba un rango de direcciones como primera - última; Intro lo convierte en prefijos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;To prefixes</source>
        <translation>A &amp;prefijos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to find the fewest prefixes that cover exactly the range</source>
        <translation>Haga clic aquí para hallar el menor número de prefijos que cubren exactamente el rango</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How many prefixes cover the range, or why it is not a range</source>
        <translation>Cuántos prefijos cubren el rango, o por qué no es un rango</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The prefixes that cover exactly the range, lowest first; right-click to copy them</source>
        <translation>Los prefijos que cubren exactamente el rango, de menor a mayor; clic derecho para copiarlos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prefixes of the range</source>
        <translation>Prefijos del rango</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>prefix</source>
        <translation>prefijo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>prefixes</source>
        <translation>prefijos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range %1:</source>
        <translation>Rango %1:</translation>
    </message>
</context>
<context>
    <name>corvane::classless::SplitTab</name>
    <message>
        <location filename="../classless/splittab.cpp" line="+61"/>
        <source>Into subnets of prefix length</source>
        <translation>En subredes de longitud de prefijo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Into at least N subnets</source>
        <translation>En al menos N subredes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into subnets of at least H hosts</source>
        <translation>En subredes de al menos H hosts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose how to split the prefix: by the new prefix length, by the number of subnets, or by the hosts each subnet must hold</source>
        <translation>Elija cómo dividir el prefijo: por la nueva longitud de prefijo, por el número de subredes o por los hosts que debe contener cada subred</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>/30, 64 subnets or 500 hosts</source>
        <translation>/30, 64 subredes o 500 hosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The new prefix length, the number of subnets, or the hosts per subnet; Enter splits</source>
        <translation>La nueva longitud de prefijo, el número de subredes o los hosts por subred; Intro divide</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Split</source>
        <translation>Di&amp;vidir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to split the prefix above into equal subnets</source>
        <translation>Haga clic aquí para dividir el prefijo de arriba en subredes iguales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Split how</source>
        <translation>Forma de dividir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Split value</source>
        <translation>Valor de división</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The number of subnets and their size, or why the split cannot be made</source>
        <translation>El número de subredes y su tamaño, o por qué no se puede dividir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The addresses and usable hosts of all the subnets together</source>
        <translation>Las direcciones y hosts utilizables de todas las subredes juntas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Subnet that holds:</source>
        <translation>Subred que contiene:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an address</source>
        <translation>una dirección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type an address to find the subnet that holds it; Enter goes there</source>
        <translation>Escriba una dirección para hallar la subred que la contiene; Intro va a ella</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Go to</source>
        <translation>&amp;Ir a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to show and select the subnet that holds the address</source>
        <translation>Haga clic aquí para mostrar y seleccionar la subred que contiene la dirección</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The subnet that holds the address, or why there is none</source>
        <translation>La subred que contiene la dirección, o por qué no hay ninguna</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The subnets of the split; Ctrl+C copies the selected rows, the right mouse button offers Copy and Copy All</source>
        <translation>Las subredes de la división; Ctrl+C copia las filas seleccionadas, el botón derecho del ratón ofrece Copiar y Copiar todo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Subnets of the split</source>
        <translation>Subredes de la división</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt; Page</source>
        <translation>&lt; Página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to show the previous page of subnets</source>
        <translation>Haga clic aquí para mostrar la página anterior de subredes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The subnets shown on this page of a split too large for one</source>
        <translation>Las subredes mostradas en esta página de una división demasiado grande para una sola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page &gt;</source>
        <translation>Página &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to show the next page of subnets</source>
        <translation>Haga clic aquí para mostrar la página siguiente de subredes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to copy the selected subnets, one a line</source>
        <translation>Haga clic aquí para copiar las subredes seleccionadas, una por línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exportar a CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to write every subnet of the split to a CSV file</source>
        <translation>Haga clic aquí para escribir cada subred de la división en un archivo CSV</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Type a prefix to split in the field at the top first.</source>
        <translation>Escriba primero un prefijo para dividir en el campo de arriba.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Subnets %1 to %2</source>
        <translation>Subredes %1 a %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Split a prefix first.</source>
        <translation>Divida primero un prefijo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not in %2.</source>
        <translation>%1 no está en %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is in subnet %2, %3.</source>
        <translation>%1 está en la subred %2, %3.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 subnets are selected; a copy takes at most %2. Export as CSV writes them all.</source>
        <translation>Hay %1 subredes seleccionadas; una copia admite como máximo %2. Exportar a CSV las escribe todas.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The split has %1 subnets; a copy takes at most %2. Export as CSV writes them all.</source>
        <translation>La división tiene %1 subredes; una copia admite como máximo %2. Exportar a CSV las escribe todas.</translation>
    </message>
</context>
<context>
    <name>corvane::classless::SplitTableModel</name>
    <message>
        <location filename="../classless/splittablemodel.cpp" line="+126"/>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First host</source>
        <translation>Primer host</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last host</source>
        <translation>Último host</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Broadcast</source>
        <translation>Difusión</translation>
    </message>
</context>
<context>
    <name>corvane::classless::SplitTotals</name>
    <message>
        <location filename="../classless/splittext.cpp" line="+35"/>
        <source>In all: %1 %2, %3 usable %4</source>
        <translation>En total: %1 %2, %3 %4 utilizables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>address</source>
        <translation>dirección</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>addresses</source>
        <translation>direcciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>host</source>
        <translation>host</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hosts</source>
        <translation>hosts</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The split has %1 subnets; a CSV file takes at most %2. Split a smaller prefix, or split this one into fewer subnets.</source>
        <translation>La división tiene %1 subredes; un archivo CSV admite como máximo %2. Divida un prefijo menor, o divida este en menos subredes.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Input: </source>
        <translation>Entrada: </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Subnet</source>
        <translation>Subred</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First host</source>
        <translation>Primer host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last host</source>
        <translation>Último host</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Broadcast</source>
        <translation>Difusión</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>... and %1 more subnets (Export as CSV writes them all)</source>
        <translation>... y %1 subredes más (Exportar a CSV las escribe todas)</translation>
    </message>
</context>
<context>
    <name>corvane::classless::Splitrequest</name>
    <message>
        <location filename="../classless/splitrequest.cpp" line="+23"/>
        <source>Type a number of subnets as digits.</source>
        <translation>Escriba un número de subredes en cifras.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a number of hosts as digits.</source>
        <translation>Escriba un número de hosts en cifras.</translation>
    </message>
</context>
<context>
    <name>corvane::classless::SummariseTab</name>
    <message>
        <location filename="../classless/summarisetab.cpp" line="+40"/>
        <source>Prefixes, addresses and ranges:</source>
        <translation>Prefijos, direcciones y rangos:</translation>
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
        <translation>Pegue prefijos, direcciones o rangos (primera - última), uno por línea o separados por espacios o comas; se pueden mezclar IPv4 e IPv6</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Covered exactly by:</source>
        <translation>Cubierto exactamente por:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The fewest prefixes that cover exactly the addresses of the list; right-click to copy them</source>
        <translation>El menor número de prefijos que cubren exactamente las direcciones de la lista; clic derecho para copiarlos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Summarise</source>
        <translation>Res&amp;umir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to summarise the list into the fewest prefixes</source>
        <translation>Haga clic aquí para resumir la lista en el menor número de prefijos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supernet:</source>
        <translation>Superred:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The one smallest prefix that holds the whole list (one per address family)</source>
        <translation>El menor prefijo único que contiene toda la lista (uno por familia de direcciones)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What the summary did, or which items are not read and why</source>
        <translation>Qué hizo el resumen, o qué elementos no se leyeron y por qué</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Type or paste the prefixes, addresses or ranges to summarise.</source>
        <translation>Escriba o pegue los prefijos, direcciones o rangos que resumir.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 %2 read, covered exactly by %3 %4.</source>
        <translation>%1 %2 leídos, cubiertos exactamente por %3 %4.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>item</source>
        <translation>elemento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>items</source>
        <translation>elementos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>prefix</source>
        <translation>prefijo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>prefixes</source>
        <translation>prefijos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The supernet %1 also covers 1 address that is not in the list.</source>
        <translation>La superred %1 cubre además 1 dirección que no está en la lista.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The supernet %1 also covers %2 addresses that are not in the list.</source>
        <translation>La superred %1 cubre además %2 direcciones que no están en la lista.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Summary of the list:</source>
        <translation>Resumen de la lista:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supernet: </source>
        <translation>Superred: </translation>
    </message>
</context>
<context>
    <name>corvane::common::Copysupport</name>
    <message>
        <location filename="../common/copysupport.cpp" line="+141"/>
        <location line="+17"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Copy All</source>
        <translation>Copiar todo</translation>
    </message>
</context>
<context>
    <name>corvane::common::MacAddressText</name>
    <message>
        <location filename="../common/macaddresstext.cpp" line="+48"/>
        <source>one digit</source>
        <translation>un dígito</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 digits</source>
        <translation>%1 dígitos</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>A MAC address has %1 groups between &quot;%2&quot;; this text has %3.</source>
        <translation>Una dirección MAC tiene %1 grupos separados por &quot;%2&quot;; este texto tiene %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The group &quot;%1&quot; has %2; groups between &quot;%3&quot; have %4.</source>
        <translation>El grupo &quot;%1&quot; tiene %2; los grupos separados por &quot;%3&quot; tienen %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Type a MAC address (00:00:0C:12:34:56) or its first six digits (00:00:0C).</source>
        <translation>Escriba una dirección MAC (00:00:0C:12:34:56) o sus seis primeros dígitos (00:00:0C).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Character %1 (&quot;%2&quot;) is neither a hexadecimal digit nor a separator (&quot;:&quot;, &quot;-&quot; or &quot;.&quot;).</source>
        <translation>El carácter %1 (&quot;%2&quot;) no es un dígito hexadecimal ni un separador (&quot;:&quot;, &quot;-&quot; o &quot;.&quot;).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The text mixes the separators &quot;%1&quot; and &quot;%2&quot;; use one kind.</source>
        <translation>El texto mezcla los separadores &quot;%1&quot; y &quot;%2&quot;; use uno solo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A separator must stand between two groups of digits.</source>
        <translation>Un separador debe estar entre dos grupos de dígitos.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Only %1: a vendor prefix has at least six (00:00:0C), a MAC address twelve.</source>
        <translation>Solo %1: un prefijo de fabricante tiene al menos seis (00:00:0C), una dirección MAC doce.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: a MAC address has twelve.</source>
        <translation>%1: una dirección MAC tiene doce.</translation>
    </message>
</context>
<context>
    <name>corvane::common::Paste</name>
    <message>
        <location filename="../common/entrytext.cpp" line="+52"/>
        <source>Cannot paste that here - an address is four numbers joined by dots, such as 192.168.1.0</source>
        <translation>No se puede pegar eso aquí - una dirección son cuatro números unidos por puntos, como 192.168.1.0</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot paste that here - a mask is four numbers joined by dots, or a prefix length from /0 to /32</source>
        <translation>No se puede pegar eso aquí - una máscara son cuatro números unidos por puntos, o una longitud de prefijo de /0 a /32</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Too many characters - this field takes at most %1</source>
        <translation>Demasiados caracteres - este campo admite como máximo %1</translation>
    </message>
</context>
<context>
    <name>corvane::common::Unsavedchanges</name>
    <message>
        <location filename="../common/unsavedchanges.cpp" line="+28"/>
        <source>Save the changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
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
        <translation>ID de interfaz EUI-64 modificado %1</translation>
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
        <translation>BINARIO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to calculate binary conversions</source>
        <translation>Haga clic aquí para calcular conversiones desde binario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a Binary number up to eight (8) digits in length</source>
        <translation>Introduzca un número binario de hasta ocho (8) dígitos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DECIMAL</source>
        <translation>DECIMAL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to calculate decimal conversions</source>
        <translation>Haga clic aquí para calcular conversiones desde decimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a Decimal number from 0 to 255</source>
        <translation>Introduzca un número decimal de 0 a 255</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to calculate hexadecimal conversions</source>
        <translation>Haga clic aquí para calcular conversiones desde hexadecimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a Hexadecimal number from 0 to FF</source>
        <translation>Introduzca un número hexadecimal de 0 a FF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Binary number</source>
        <translation>Número binario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decimal number</source>
        <translation>Número decimal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hexadecimal number</source>
        <translation>Número hexadecimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back One</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to remove the last number entered in the input field</source>
        <translation>Haga clic aquí para quitar el último número introducido en el campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to clear the contents of the bin/dec/hex input fields</source>
        <translation>Haga clic aquí para borrar el contenido de los campos bin/dec/hex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to end the calculator</source>
        <translation>Haga clic aquí para cerrar la calculadora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to convert your inputted number to Binary/Decimal/Hex</source>
        <translation>Haga clic aquí para convertir el número introducido a binario/decimal/hex</translation>
    </message>
</context>
<context>
    <name>corvane::converters::Fields</name>
    <message>
        <location filename="../converters/macconversion.cpp" line="+26"/>
        <location filename="../converters/numberconversion.cpp" line="+25"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please type in 12 characters</source>
        <translation>Escriba 12 caracteres</translation>
    </message>
    <message>
        <location line="+97"/>
        <location filename="../converters/numberconversion.cpp" line="+160"/>
        <source>Please enter a hexidecimal number</source>
        <translation>Introduzca un número hexadecimal</translation>
    </message>
    <message>
        <location filename="../converters/numberconversion.cpp" line="-146"/>
        <source>Binary number not entered</source>
        <translation>No se introdujo un número binario</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Plese enter a decimal number between 0 and 255</source>
        <translation>Introduzca un número decimal entre 0 y 255</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please enter data in any of the three fields</source>
        <translation>Introduzca datos en cualquiera de los tres campos</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Binary number not entered. Please use 0 and 1&apos;s</source>
        <translation>No se introdujo un número binario. Use 0 y 1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter a numeric number</source>
        <translation>Introduzca un número</translation>
    </message>
</context>
<context>
    <name>corvane::converters::MacConverterWindow</name>
    <message>
        <location filename="../converters/macconverterwindow.cpp" line="+75"/>
        <source>Mac Converter</source>
        <translation>Conversor MAC</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Canonical Address</source>
        <translation>Dirección canónica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to enter a canonical format mac address</source>
        <translation>Haga clic aquí para introducir una dirección MAC en formato canónico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a Canonical (e.g. Ethernet) MAC Address here</source>
        <translation>Introduzca aquí una dirección MAC canónica (p. ej. Ethernet)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NonCanonical Address</source>
        <translation>Dirección no canónica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to enter a non-canonical format mac address</source>
        <translation>Haga clic aquí para introducir una dirección MAC en formato no canónico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a Non-Canonical (e.g. Token Ring) MAC Address here</source>
        <translation>Introduzca aquí una dirección MAC no canónica (p. ej. Token Ring)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canonical MAC address</source>
        <translation>Dirección MAC canónica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non-canonical MAC address</source>
        <translation>Dirección MAC no canónica</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Convert MAC</source>
        <translation>Convertir MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to convert the MAC address entered to the other (Non) canonical format</source>
        <translation>Haga clic aquí para convertir la dirección MAC introducida al otro formato (no) canónico</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back One</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here remove the last hexadecimal number entered</source>
        <translation>Haga clic aquí para quitar el último número hexadecimal introducido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to clear the input fields</source>
        <translation>Haga clic aquí para borrar los campos de entrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to end the MAC address conversion utility</source>
        <translation>Haga clic aquí para cerrar la utilidad de conversión de direcciones MAC</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The vendor of the canonical address, from the IEEE registries or the built-in vendor list</source>
        <translation>El fabricante de la dirección canónica, según los registros del IEEE o la lista integrada de fabricantes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>IPv6 link-local address</source>
        <translation>Dirección IPv6 de enlace local</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The IPv6 link-local address and modified EUI-64 interface identifier of the canonical address</source>
        <translation>La dirección IPv6 de enlace local y el identificador de interfaz EUI-64 modificado de la dirección canónica</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>/&amp;64 prefix for SLAAC:</source>
        <translation>Prefijo /&amp;64 para SLAAC:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter an IPv6 /64 prefix here to see the SLAAC address that the canonical address takes in it</source>
        <translation>Introduzca aquí un prefijo IPv6 /64 para ver la dirección SLAAC que toma en él la dirección canónica</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SLAAC address</source>
        <translation>Dirección SLAAC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address that stateless autoconfiguration forms from the prefix above and the canonical address</source>
        <translation>La dirección que la autoconfiguración sin estado forma a partir del prefijo de arriba y de la dirección canónica</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Vendor: looking up...</source>
        <translation>Fabricante: buscando...</translation>
    </message>
</context>
<context>
    <name>corvane::help::HelpWindow</name>
    <message>
        <location filename="../help/helpwindow.cpp" line="+34"/>
        <source>TCP/IP Corvane Help</source>
        <translation>Ayuda de TCP/IP Corvane</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
</context>
<context>
    <name>corvane::help::Helpcommands</name>
    <message>
        <location filename="../help/helpcommands.cpp" line="+43"/>
        <source>Programs (*)</source>
        <translation>Programas (*)</translation>
    </message>
</context>
<context>
    <name>corvane::help::HtmlHelp</name>
    <message>
        <location filename="../help/htmlhelp.cpp" line="+57"/>
        <source>I need to know where your Web browser is</source>
        <translation>Necesito saber dónde está su navegador web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and what web browser you are using</source>
        <translation>y qué navegador web usa</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>Please select your preferred browser</source>
        <translation>Seleccione su navegador preferido</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Web browser not selected</source>
        <translation>No se ha seleccionado un navegador web</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a program</source>
        <translation>Seleccione un programa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The web browser could not be started:</source>
        <translation>No se pudo iniciar el navegador web:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file could not be written:</source>
        <translation>No se pudo escribir el archivo de configuración:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The settings file could not be read:</source>
        <translation>No se pudo leer el archivo de configuración:</translation>
    </message>
</context>
<context>
    <name>corvane::interfaces</name>
    <message>
        <location filename="../interfaces/interfacetable.cpp" line="+23"/>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware address</source>
        <translation>Dirección física</translation>
    </message>
    <message>
        <location filename="../interfaces/networkinterfaces.cpp" line="+34"/>
        <source>loopback</source>
        <translation>loopback</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>loopback, down</source>
        <translation>loopback, inactiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>up</source>
        <translation>activa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>down</source>
        <translation>inactiva</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>this computer has no interface &quot;%1&quot;; it has %2</source>
        <translation>este equipo no tiene la interfaz &quot;%1&quot;; tiene %2</translation>
    </message>
</context>
<context>
    <name>corvane::interfaces::InterfacesWindow</name>
    <message>
        <location filename="../interfaces/interfaceswindow.cpp" line="+34"/>
        <location line="+136"/>
        <source>This Computer&apos;s Networks</source>
        <translation>Redes de este equipo</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>This computer&apos;s network interfaces with their addresses and prefixes</source>
        <translation>Las interfaces de red de este equipo con sus direcciones y prefijos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Interfaces and their addresses:</source>
        <translation>&amp;Interfaces y sus direcciones:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Interfaces and their addresses</source>
        <translation>Interfaces y sus direcciones</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose an address, then a tool to fill with it; Enter or a double click fills the Classless Calculator. Loopback and down interfaces are dimmed</source>
        <translation>Elija una dirección y luego una herramienta que rellenar con ella; Intro o un doble clic rellena la Calculadora sin clases. Las interfaces loopback e inactivas aparecen atenuadas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Calculator</source>
        <translation>&amp;Calculadora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fills the Calculator with the chosen IPv4 address and its subnet mask</source>
        <translation>Rellena la Calculadora con la dirección IPv4 elegida y su máscara de subred</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lassless Calculator</source>
        <translation>Calculadora sin c&amp;lases</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fills the Classless Calculator with the chosen address and its prefix length</source>
        <translation>Rellena la Calculadora sin clases con la dirección elegida y su longitud de prefijo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address &amp;Planner</source>
        <translation>&amp;Planificador de direcciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Makes the chosen address&apos;s prefix the Address Planner&apos;s parent prefix</source>
        <translation>Hace del prefijo de la dirección elegida el prefijo padre del Planificador de direcciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reads this computer&apos;s interfaces again</source>
        <translation>Vuelve a leer las interfaces de este equipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Closes this window</source>
        <translation>Cierra esta ventana</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>This computer shows no network interfaces</source>
        <translation>Este equipo no muestra interfaces de red</translation>
    </message>
</context>
<context>
    <name>corvane::ip</name>
    <message>
        <location filename="../ip/embeddedipv4.cpp" line="+76"/>
        <source>%1 is an IPv4 prefix; a NAT64 prefix is IPv6</source>
        <translation>%1 es un prefijo IPv4; un prefijo NAT64 es IPv6</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a NAT64 prefix is 32, 40, 48, 56, 64 or 96 bits long (RFC 6052), not %1: only those lengths place the IPv4 address on octet boundaries around bits 64 to 71, which stay zero</source>
        <translation>un prefijo NAT64 mide 32, 40, 48, 56, 64 o 96 bits (RFC 6052), no %1: solo esas longitudes sitúan la dirección IPv4 en límites de octeto alrededor de los bits 64 a 71, que quedan a cero</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is not a global IPv4 address: the well-known prefix must not be used with it (RFC 6052 section 3.1)</source>
        <translation>%1 no es una dirección IPv4 global: el prefijo bien conocido no debe usarse con ella (RFC 6052 sección 3.1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is not in %2</source>
        <translation>%1 no está en %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>bits 64 to 71 of %1 are not zero, as RFC 6052 asks of an address with an IPv4 address inside</source>
        <translation>los bits 64 a 71 de %1 no son cero, como pide la RFC 6052 a una dirección que lleva dentro una dirección IPv4</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>cone NAT</source>
        <translation>NAT de cono</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>restricted NAT</source>
        <translation>NAT restringido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>U bit set</source>
        <translation>bit U activado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>G bit set</source>
        <translation>bit G activado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>random bits %1</source>
        <translation>bits aleatorios %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>not a global IPv4 address: the well-known prefix must not carry it</source>
        <translation>no es una dirección IPv4 global: el prefijo bien conocido no debe llevarla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT64 in %1</source>
        <translation>NAT64 en %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>6to4 (2002::/16)</source>
        <translation>6to4 (2002::/16)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the 6to4 router of %1</source>
        <translation>el router 6to4 de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4-mapped (::ffff:0:0/96)</source>
        <translation>IPv4 mapeada (::ffff:0:0/96)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4-compatible (::/96)</source>
        <translation>IPv4 compatible (::/96)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deprecated by RFC 4291</source>
        <translation>obsoleto según la RFC 4291</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Teredo client (2001::/32)</source>
        <translation>cliente Teredo (2001::/32)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>server %1, port %2, flags %3</source>
        <translation>servidor %1, puerto %2, indicadores %3</translation>
    </message>
    <message>
        <location filename="../ip/interfaceid.cpp" line="+25"/>
        <source>&quot;%1&quot; is a MAC prefix; a MAC address has 12 hexadecimal digits</source>
        <translation>&quot;%1&quot; es un prefijo MAC; una dirección MAC tiene 12 dígitos hexadecimales</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 is an IPv4 prefix; SLAAC needs an IPv6 /64</source>
        <translation>%1 es un prefijo IPv4; SLAAC necesita una /64 IPv6</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is a /%2; SLAAC forms addresses only in a /64 (RFC 4862)</source>
        <translation>%1 es una /%2; SLAAC solo forma direcciones en una /64 (RFC 4862)</translation>
    </message>
    <message>
        <location filename="../ip/prefixinput.cpp" line="+269"/>
        <source>type a mask or a prefix length, such as 255.255.255.0 or /24</source>
        <translation>escriba una máscara o una longitud de prefijo, como 255.255.255.0 o /24</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unexpected blank in %1</source>
        <translation>espacio inesperado en %1</translation>
    </message>
    <message>
        <location filename="../ip/uniquelocal.cpp" line="+63"/>
        <source>%1 is not a unique local prefix: those lie in fc00::/7</source>
        <translation>%1 no es un prefijo local único: estos están en fc00::/7</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>fc00::/8 has no rules for its use yet: locally assigned prefixes lie in fd00::/8 (RFC 4193 section 3.1)</source>
        <translation>fc00::/8 aún no tiene reglas de uso: los prefijos asignados localmente están en fd00::/8 (RFC 4193 sección 3.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a /%1 is more than one site&apos;s /48: its global ID is not whole</source>
        <translation>una /%1 es más que la /48 de un sitio: su ID global no está completo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>all zero</source>
        <translation>todo ceros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one digit repeated</source>
        <translation>un solo dígito repetido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a run of digits</source>
        <translation>una secuencia de dígitos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a repeated pattern</source>
        <translation>un patrón repetido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mostly zeros</source>
        <translation>casi todo ceros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>only %1 different digits</source>
        <translation>solo %1 dígitos distintos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its global ID %1 is %2, not random: RFC 4193 asks for 40 random bits, so that two sites&apos; prefixes do not clash when they are joined</source>
        <translation>su ID global %1 es %2, no aleatorio: la RFC 4193 pide 40 bits aleatorios, para que los prefijos de dos sitios no choquen cuando se unan</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>a private IPv4 network is 8 to 32 bits long, not %1: the largest RFC 1918 block is 10.0.0.0/8</source>
        <translation>una red IPv4 privada mide de 8 a 32 bits, no %1: el mayor bloque RFC 1918 es 10.0.0.0/8</translation>
    </message>
    <message>
        <location filename="../ip/addresskind.cpp" line="+37"/>
        <source>This network</source>
        <translation>Esta red</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This host on this network</source>
        <translation>Este host en esta red</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Private (RFC 1918)</source>
        <translation>Privada (RFC 1918)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared address space (RFC 6598)</source>
        <translation>Espacio de direcciones compartido (RFC 6598)</translation>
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
        <translation>Enlace local</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>IETF protocol assignments</source>
        <translation>Asignaciones de protocolo del IETF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4 service continuity (RFC 7335)</source>
        <translation>Continuidad de servicio IPv4 (RFC 7335)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4 dummy address (RFC 7600)</source>
        <translation>Dirección IPv4 ficticia (RFC 7600)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+45"/>
        <source>Port Control Protocol anycast (RFC 7723)</source>
        <translation>Anycast de Port Control Protocol (RFC 7723)</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+45"/>
        <source>TURN anycast (RFC 8155)</source>
        <translation>Anycast de TURN (RFC 8155)</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+2"/>
        <source>NAT64/DNS64 discovery (RFC 8880)</source>
        <translation>Descubrimiento NAT64/DNS64 (RFC 8880)</translation>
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
        <translation>Anycast de relé 6to4 obsoleto (RFC 7526)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6a44 relay anycast (RFC 6751)</source>
        <translation>Anycast de relé 6a44 (RFC 6751)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+48"/>
        <source>AS112 direct delegation (RFC 7534)</source>
        <translation>Delegación directa AS112 (RFC 7534)</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Documentation (RFC 5737)</source>
        <translation>Documentación (RFC 5737)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Benchmarking (RFC 2544)</source>
        <translation>Pruebas de rendimiento (RFC 2544)</translation>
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
        <translation>Reservada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limited broadcast</source>
        <translation>Difusión limitada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unspecified</source>
        <translation>No especificada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4-mapped</source>
        <translation>IPv4 mapeada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4/IPv6 translation (RFC 6052)</source>
        <translation>Traducción IPv4/IPv6 (RFC 6052)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local-use IPv4/IPv6 translation (RFC 8215)</source>
        <translation>Traducción IPv4/IPv6 de uso local (RFC 8215)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discard-only (RFC 6666)</source>
        <translation>Solo descarte (RFC 6666)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dummy IPv6 prefix (RFC 9780)</source>
        <translation>Prefijo IPv6 ficticio (RFC 9780)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Global unicast</source>
        <translation>Unicast global</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IETF protocol assignments (RFC 2928)</source>
        <translation>Asignaciones de protocolo del IETF (RFC 2928)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teredo</source>
        <translation>Teredo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DNS-SD service registration anycast (RFC 9665)</source>
        <translation>Anycast de registro de servicios DNS-SD (RFC 9665)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Benchmarking (RFC 5180)</source>
        <translation>Pruebas de rendimiento (RFC 5180)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deprecated, formerly ORCHID (RFC 4843)</source>
        <translation>Obsoleto, antes ORCHID (RFC 4843)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ORCHIDv2 (RFC 7343)</source>
        <translation>ORCHIDv2 (RFC 7343)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drone remote ID entity tags (RFC 9374)</source>
        <translation>Etiquetas de entidad de Remote ID de drones (RFC 9374)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Segment routing SIDs (RFC 9602)</source>
        <translation>SID de Segment Routing (RFC 9602)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Documentation (RFC 3849)</source>
        <translation>Documentación (RFC 3849)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Documentation (RFC 9637)</source>
        <translation>Documentación (RFC 9637)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6to4</source>
        <translation>6to4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique local (RFC 4193)</source>
        <translation>Local única (RFC 4193)</translation>
    </message>
</context>
<context>
    <name>corvane::ip::AddressReading</name>
    <message>
        <location filename="../ip/addressparsing.cpp" line="+47"/>
        <source>octet %1</source>
        <translation>el octeto %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> is empty</source>
        <translation> está vacío</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> is not a decimal number</source>
        <translation> no es un número decimal</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> has a leading zero, which some tools read as octal; write it without</source>
        <translation> tiene un cero inicial, que algunas herramientas leen como octal; escríbalo sin él</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> is </source>
        <translation> vale </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, over 255</source>
        <translation>, más de 255</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the IPv4 part </source>
        <translation>la parte IPv4 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> can only stand for the last 32 bits, at the end</source>
        <translation> solo puede representar los últimos 32 bits, al final</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>in the IPv4 part </source>
        <translation>en la parte IPv4 </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>group %1 is empty</source>
        <translation>el grupo %1 está vacío</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>group %1 </source>
        <translation>el grupo %1 </translation>
    </message>
    <message>
        <location line="-6"/>
        <source> is not a hex digit</source>
        <translation> no es un dígito hexadecimal</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> has more than 4 hex digits</source>
        <translation> tiene más de 4 dígitos hexadecimales</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+22"/>
        <source>the address is empty</source>
        <translation>la dirección está vacía</translation>
    </message>
    <message>
        <location line="-18"/>
        <source> has %1 %2; an IPv4 address has 4 (shorthand is not read)</source>
        <translation> tiene %1 %2; una dirección IPv4 tiene 4 (no se lee la forma abreviada)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>octet</source>
        <translation>octeto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>octets</source>
        <translation>octetos</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the zone id </source>
        <translation>el ID de zona </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> names a link, not part of an address; leave it out</source>
        <translation> nombra un enlace, no es parte de una dirección; omítalo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;:::&quot; is not an IPv6 separator</source>
        <translation>&quot;:::&quot; no es un separador IPv6</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;::&quot; appears more than once; it may stand for one run of zero groups only</source>
        <translation>&quot;::&quot; aparece más de una vez; solo puede sustituir una secuencia de grupos cero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a single &quot;:&quot; at the start; a leading run of zero groups is written &quot;::&quot;</source>
        <translation>un &quot;:&quot; solo al principio; una secuencia inicial de grupos cero se escribe &quot;::&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a single &quot;:&quot; at the end; a trailing run of zero groups is written &quot;::&quot;</source>
        <translation>un &quot;:&quot; solo al final; una secuencia final de grupos cero se escribe &quot;::&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has %2 groups; an IPv6 address has 8, or &quot;::&quot; for a run of zero groups</source>
        <translation>%1 tiene %2 grupos; una dirección IPv6 tiene 8, o &quot;::&quot; para una secuencia de grupos cero</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 has %2 groups besides &quot;::&quot;, which stands for at least one; at most 7 may be written with it</source>
        <translation>%1 tiene %2 grupos además de &quot;::&quot;, que sustituye al menos a uno; con él se pueden escribir como máximo 7</translation>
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
        <translation>Reservado por el IETF</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>, with special blocks inside</source>
        <translation>, con bloques especiales dentro</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Several kinds</source>
        <translation>Varios tipos</translation>
    </message>
</context>
<context>
    <name>corvane::ip::PrefixReading</name>
    <message>
        <location filename="../ip/prefixinput.cpp" line="-205"/>
        <source>a single host, </source>
        <translation>un único host, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>network </source>
        <translation>red </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>host </source>
        <translation>host </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> in network </source>
        <translation> en la red </translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+58"/>
        <source>prefix length </source>
        <translation>longitud de prefijo </translation>
    </message>
    <message>
        <location line="-57"/>
        <source> is over 32, the most for IPv4</source>
        <translation> supera 32, el máximo en IPv4</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>hex mask </source>
        <translation>máscara hex </translation>
    </message>
    <message>
        <location line="-7"/>
        <source> is not a hex digit</source>
        <translation> no es un dígito hexadecimal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> has %1 hex digits; a hex mask has exactly 8, as in 0xfffc0000</source>
        <translation> tiene %1 dígitos hexadecimales; una máscara hex tiene exactamente 8, como 0xfffc0000</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>in the mask, </source>
        <translation>en la máscara, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mask </source>
        <translation>máscara </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> is not a prefix length (0 to 32) or a mask</source>
        <translation> no es una longitud de prefijo (0 a 32) ni una máscara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> is not a mask (dotted, or eight hex digits after 0x)</source>
        <translation> no es una máscara (con puntos, u ocho dígitos hex tras 0x)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>read </source>
        <translation>se leyó </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> as a wildcard mask: netmask </source>
        <translation> como máscara comodín: máscara de red </translation>
    </message>
    <message>
        <location line="+4"/>
        <source> is netmask </source>
        <translation> es la máscara de red </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (read as a netmask; as a wildcard mask it would be /%1)</source>
        <translation> (leída como máscara de red; como máscara comodín sería /%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>an IPv6 prefix takes a length after &quot;/&quot; (0 to 128), not </source>
        <translation>un prefijo IPv6 lleva una longitud tras &quot;/&quot; (0 a 128), no </translation>
    </message>
    <message>
        <location line="+4"/>
        <source> is over 128, the most for IPv6</source>
        <translation> supera 128, el máximo en IPv6</translation>
    </message>
    <message>
        <location line="+35"/>
        <source> is not contiguous: bit %1 (in octet %2) is %3, but bit %4 before it is %5; </source>
        <translation> no es contigua: el bit %1 (en el octeto %2) es %3, pero el bit %4 anterior es %5; </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a netmask is ones, then zeros</source>
        <translation>una máscara de red son unos y luego ceros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a wildcard mask is zeros, then ones</source>
        <translation>una máscara comodín son ceros y luego unos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>type an address, with a prefix length or a mask for a network</source>
        <translation>escriba una dirección, con una longitud de prefijo o una máscara para una red</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>more than one &quot;/&quot;</source>
        <translation>más de una &quot;/&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+60"/>
        <source>nothing after &quot;/&quot;; give a prefix length</source>
        <translation>nada tras &quot;/&quot;; indique una longitud de prefijo</translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+10"/>
        <source>unexpected </source>
        <translation>inesperado: </translation>
    </message>
    <message>
        <location line="-9"/>
        <source> after </source>
        <translation> tras </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no address before &quot;/&quot;</source>
        <translation>ninguna dirección antes de &quot;/&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected blank inside the address </source>
        <translation>espacio inesperado dentro de la dirección </translation>
    </message>
    <message>
        <location line="+5"/>
        <source> after the mask</source>
        <translation> tras la máscara</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a prefix length is written after &quot;/&quot;: </source>
        <translation>una longitud de prefijo se escribe tras &quot;/&quot;: </translation>
    </message>
</context>
<context>
    <name>corvane::ip::SubnetSplit</name>
    <message>
        <location filename="../ip/subnetsplit.cpp" line="+54"/>
        <source> split into /</source>
        <translation> dividida en /</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+42"/>
        <source>subnet</source>
        <translation>subred</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+42"/>
        <source>subnets</source>
        <translation>subredes</translation>
    </message>
    <message>
        <location line="-41"/>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>address</source>
        <translation>dirección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>addresses</source>
        <translation>direcciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+57"/>
        <source>usable host</source>
        <translation>host utilizable</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <source>usable hosts</source>
        <translation>hosts utilizables</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+2"/>
        <source> each</source>
        <translation> cada una</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the new prefix length %1 is shorter than the /%2 being split</source>
        <translation>la nueva longitud de prefijo %1 es más corta que la /%2 que se divide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the new prefix length %1 is over %2, the most for %3</source>
        <translation>la nueva longitud de prefijo %1 supera %2, el máximo para %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ask for at least 1 subnet</source>
        <translation>pida al menos 1 subred</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a /%1 holds at most %2 (of /%3), not %4</source>
        <translation>una /%1 contiene como máximo %2 (de /%3), no %4</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>ask for at least 1 host</source>
        <translation>pida al menos 1 host</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a /%1 holds at most %2, not %3</source>
        <translation>una /%1 contiene como máximo %2, no %3</translation>
    </message>
</context>
<context>
    <name>corvane::ip::Summary</name>
    <message>
        <location filename="../ip/aggregation.cpp" line="+155"/>
        <source>a range is written first - last</source>
        <translation>un rango se escribe primera - última</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>more than one &quot;-&quot; in </source>
        <translation>más de un &quot;-&quot; en </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>first address: </source>
        <translation>primera dirección: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>last address: </source>
        <translation>última dirección: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the range runs from an %1 address to an %2 one</source>
        <translation>el rango va de una dirección %1 a una %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the range ends at %1, before it starts at %2</source>
        <translation>el rango termina en %1, antes de empezar en %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>item %1 </source>
        <translation>elemento %1 </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>reads as the netmask of </source>
        <translation>se lee como la máscara de red de </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; write </source>
        <translation>; escriba </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, or part two hosts with a comma or a line break</source>
        <translation>, o separe dos hosts con una coma o un salto de línea</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>host bits are set; the network is </source>
        <translation>hay bits de host activados; la red es </translation>
    </message>
</context>
<context>
    <name>corvane::lists::CommonListsWindow</name>
    <message>
        <location filename="../lists/commonlistswindow.cpp" line="+46"/>
        <source>No match</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 match</source>
        <translation>1 coincidencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 matches</source>
        <translation>%1 coincidencias</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Common Lists</source>
        <translation>Listas comunes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click any of the 3 bottons to the right to display the related information</source>
        <translation>Haga clic en cualquiera de los 3 botones de la derecha para mostrar la información correspondiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>Search the list</source>
        <translation>Buscar en la lista</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Type here to show only the lines of the list that hold the text; Esc shows the whole list again</source>
        <translation>Escriba aquí para mostrar solo las líneas de la lista que contienen el texto; Esc vuelve a mostrar toda la lista</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Common Ethernet MAC Vendor Codes</source>
        <translation>Códigos de fabricante MAC Ethernet comunes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to display common ethernet mac vendor codes</source>
        <translation>Haga clic aquí para mostrar los códigos de fabricante MAC Ethernet comunes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Common TCP/UDP Port Numbers</source>
        <translation>Números de puerto TCP/UDP comunes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to display common TCP/UDP port numbers</source>
        <translation>Haga clic aquí para mostrar los números de puerto TCP/UDP comunes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP/IP Multicast Addresses</source>
        <translation>Direcciones multicast TCP/IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to display common TCP/IP Multicast addresses</source>
        <translation>Haga clic aquí para mostrar las direcciones multicast TCP/IP comunes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to clear the list below</source>
        <translation>Haga clic aquí para vaciar la lista de abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to end the common list utility</source>
        <translation>Haga clic aquí para cerrar la utilidad de listas comunes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Common list entries</source>
        <translation>Entradas de las listas comunes</translation>
    </message>
</context>
<context>
    <name>corvane::lists::Commonlists</name>
    <message>
        <location filename="../lists/commonlists.cpp" line="+77"/>
        <source>Port Numbers not shown are unassigned</source>
        <translation>Los números de puerto que no aparecen no están asignados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This list is by no means complete!!</source>
        <translation>¡¡Esta lista no está ni mucho menos completa!!</translation>
    </message>
</context>
<context>
    <name>corvane::lists::DatabaseFile</name>
    <message>
        <location filename="../lists/databasefile.cpp" line="+19"/>
        <source>%1 is missing; package %2 provides it.</source>
        <translation>Falta %1; lo proporciona el paquete %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>%1 cannot be read (%2); package %3 provides it.</source>
        <translation>%1 no se puede leer (%2); lo proporciona el paquete %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is damaged: none of its lines could be read; package %2 provides it.</source>
        <translation>%1 está dañado: no se pudo leer ninguna de sus líneas; lo proporciona el paquete %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: 1 malformed line skipped.</source>
        <translation>%1: se omitió 1 línea mal formada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 malformed lines skipped.</source>
        <translation>%1: se omitieron %2 líneas mal formadas.</translation>
    </message>
</context>
<context>
    <name>corvane::lists::LookupWindow</name>
    <message>
        <location filename="../lists/lookupwindow.cpp" line="+44"/>
        <location line="+23"/>
        <location line="+8"/>
        <source>Look Up</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>&amp;Port or service:</source>
        <translation>&amp;Puerto o servicio:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>443, https, 8080/tcp</source>
        <translation>443, https, 8080/tcp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a port number, a port with its protocol or a service name, then press Enter</source>
        <translation>Escriba un número de puerto, un puerto con su protocolo o un nombre de servicio y pulse Intro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click here to look the port or service up in the system&apos;s services database</source>
        <translation>Haga clic aquí para buscar el puerto o servicio en la base de datos de servicios del sistema</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;MAC address or OUI:</source>
        <translation>Dirección &amp;MAC u OUI:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>00:00:0C, 0000.0c12.3456</source>
        <translation>00:00:0C, 0000.0c12.3456</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a MAC address or its first six digits in any common form, then press Enter</source>
        <translation>Escriba una dirección MAC o sus seis primeros dígitos en cualquier forma habitual y pulse Intro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click here to look the vendor up in the IEEE registries</source>
        <translation>Haga clic aquí para buscar el fabricante en los registros del IEEE</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ports and services from /etc/services; MAC vendors from the IEEE registries of package ieee-data, else from the built-in list.</source>
        <translation>Puertos y servicios de /etc/services; fabricantes MAC de los registros IEEE del paquete ieee-data o, si no, de la lista integrada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to end the look-up utility</source>
        <translation>Haga clic aquí para cerrar la utilidad de búsqueda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look up port or service</source>
        <translation>Buscar puerto o servicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look up MAC vendor</source>
        <translation>Buscar fabricante MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+9"/>
        <source>Looking up...</source>
        <translation>Buscando...</translation>
    </message>
</context>
<context>
    <name>corvane::lists::RegistryFile</name>
    <message>
        <location filename="../lists/ieeeregistry.cpp" line="+199"/>
        <source>The IEEE registries are missing from %1; package %2 provides them.</source>
        <translation>Faltan los registros del IEEE en %1; los proporciona el paquete %2.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>IEEE registry (%1)</source>
        <translation>Registro IEEE (%1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>built-in list</source>
        <translation>lista integrada</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>No vendor known for %1.</source>
        <translation>No se conoce fabricante para %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Source: </source>
        <translation>Origen: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Built-in list: </source>
        <translation>Lista integrada: </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vendor: %1 (%2)</source>
        <translation>Fabricante: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>corvane::lists::ServiceEntry</name>
    <message>
        <location filename="../lists/servicesdatabase.cpp" line="+125"/>
        <source>Type a port number (443), a port and protocol (8080/tcp) or a service name (https).</source>
        <translation>Escriba un número de puerto (443), un puerto y protocolo (8080/tcp) o un nombre de servicio (https).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type one protocol after the &quot;/&quot;, as in 8080/tcp.</source>
        <translation>Escriba un solo protocolo tras la &quot;/&quot;, como en 8080/tcp.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type one port or name, without blanks.</source>
        <translation>Escriba un solo puerto o nombre, sin espacios.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port numbers run from 0 to 65535.</source>
        <translation>Los números de puerto van de 0 a 65535.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>port %1</source>
        <translation>puerto %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>  aliases: </source>
        <translation>  alias: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No service for %1 in %2.</source>
        <translation>No hay servicio para %1 en %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Built-in list: </source>
        <translation>Lista integrada: </translation>
    </message>
</context>
<context>
    <name>corvane::output::Placement</name>
    <message>
        <location filename="../output/resultslayout.cpp" line="+92"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>current active window</source>
        <translation>ventana activa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The </source>
        <translation>«</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> does not support the </source>
        <translation>» no admite la opción «</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> option</source>
        <translation>»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing to Write</source>
        <translation>Nada que escribir</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>Oops</source>
        <translation>Vaya</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nothing to Print</source>
        <translation>Nada que imprimir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File Successfully Written</source>
        <translation>Archivo escrito correctamente</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Print OK</source>
        <translation>Impresión correcta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Results Successfully Printed</source>
        <translation>Resultados impresos correctamente</translation>
    </message>
</context>
<context>
    <name>corvane::output::Resultsprinter</name>
    <message>
        <location filename="../output/resultsprinter.cpp" line="+73"/>
        <source>the file </source>
        <translation>el archivo </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the printer </source>
        <translation>la impresora </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer</source>
        <translation>la impresora</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Printing could not start on </source>
        <translation>No se pudo iniciar la impresión en </translation>
    </message>
    <message>
        <location line="-29"/>
        <source>A new page could not be started on </source>
        <translation>No se pudo empezar una página nueva en </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The document could not be finished on </source>
        <translation>No se pudo terminar el documento en </translation>
    </message>
</context>
<context>
    <name>corvane::output::TestPrinter</name>
    <message>
        <location filename="../output/resultscommands.cpp" line="+47"/>
        <source>The results could not be printed.</source>
        <translation>No se pudieron imprimir los resultados.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Print Preview - </source>
        <translation>Vista previa de impresión - </translation>
    </message>
</context>
<context>
    <name>corvane::output::WriteResult</name>
    <message>
        <location filename="../output/resultsfile.cpp" line="+32"/>
        <source>A folder of that name exists.</source>
        <translation>Ya existe una carpeta con ese nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>The folder </source>
        <translation>La carpeta </translation>
    </message>
    <message>
        <location line="-2"/>
        <source> does not exist.</source>
        <translation> no existe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> cannot be written to.</source>
        <translation> no admite escritura.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is read-only.</source>
        <translation>El archivo es de solo lectura.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The results could not be written to the file</source>
        <translation>No se pudieron escribir los resultados en el archivo</translation>
    </message>
</context>
<context>
    <name>corvane::planner</name>
    <message>
        <location filename="../planner/planbartext.cpp" line="+23"/>
        <source>segment %1</source>
        <translation>segmento %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in use %1</source>
        <translation>en uso %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>free %1</source>
        <translation>libre %1</translation>
    </message>
    <message>
        <location filename="../planner/rowplan.cpp" line="+55"/>
        <source>block: %1</source>
        <translation>bloque: %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the block %1 overlaps %2</source>
        <translation>el bloque %1 se solapa con %2</translation>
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
        <translation>%1 y %2 son el mismo prefijo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds %2</source>
        <translation>%1 contiene %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is outside the parent %2</source>
        <translation>%1 está fuera del padre %2</translation>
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
        <translation>una /%1 no cabe en %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no free /%1: nothing in %2 is free</source>
        <translation>ninguna /%1 libre: nada en %2 está libre</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n free /%1 asked for, %2 free; the largest free block is %3</source>
        <translation>
            <numerusform>se pidió %n /%1 libre, hay %2 libres; el mayor bloque libre es %3</numerusform>
            <numerusform>se pidieron %n /%1 libres, hay %2 libres; el mayor bloque libre es %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::planner::FreeSpacePanel</name>
    <message>
        <location filename="../planner/freespacepanel.cpp" line="+45"/>
        <source>Free space</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What is left of the parent prefix, and where new blocks could go</source>
        <translation>Lo que queda del prefijo padre, y dónde podrían ir bloques nuevos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The free blocks as the fewest prefixes, counted per prefix length</source>
        <translation>Los bloques libres como el menor número de prefijos, contados por longitud de prefijo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose a prefix length: how many free blocks of it are left, and the length that Find looks for</source>
        <translation>Elija una longitud de prefijo: cuántos bloques libres de ella quedan, y la longitud que busca Buscar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prefix length</source>
        <translation>Longitud de prefijo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How many blocks of the chosen length could still be taken</source>
        <translation>Cuántos bloques de la longitud elegida se pueden tomar aún</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Len&amp;gth:</source>
        <translation>Lon&amp;gitud:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How many free blocks of the chosen length to find</source>
        <translation>Cuántos bloques libres de la longitud elegida buscar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of blocks</source>
        <translation>Número de bloques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First fit takes the lowest free addresses; best fit takes the smallest gap that holds the block</source>
        <translation>Primer ajuste toma las direcciones libres más bajas; mejor ajuste toma el hueco más pequeño que contiene el bloque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First fit</source>
        <translation>Primer ajuste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best fit</source>
        <translation>Mejor ajuste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fin&amp;d</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to find that many free blocks of the chosen length</source>
        <translation>Haga clic aquí para buscar esa cantidad de bloques libres de la longitud elegida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num&amp;ber:</source>
        <translation>Núm&amp;ero:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Why fewer blocks than asked for are free</source>
        <translation>Por qué hay menos bloques libres de los pedidos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The free blocks found; copy them, or add them to the plan as segments</source>
        <translation>Los bloques libres encontrados; cópielos o añádalos al plan como segmentos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks found</source>
        <translation>Bloques encontrados</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to copy the blocks found, one a line</source>
        <translation>Haga clic aquí para copiar los bloques encontrados, uno por línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add as seg&amp;ments</source>
        <translation>Añadir como seg&amp;mentos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add the blocks found to the plan as new segments, each holding its block</source>
        <translation>Haga clic aquí para añadir al plan los bloques encontrados como segmentos nuevos, cada uno con su bloque</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No plan yet</source>
        <translation>Aún no hay plan</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No free space: the plan takes the whole parent prefix</source>
        <translation>Sin espacio libre: el plan ocupa todo el prefijo padre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free: %1</source>
        <translation>Libre: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Free blocks of this length: %1</source>
        <translation>Bloques libres de esta longitud: %1</translation>
    </message>
</context>
<context>
    <name>corvane::planner::ImportDialog</name>
    <message>
        <location filename="../planner/importdialog.cpp" line="+64"/>
        <source>Import CSV - %1</source>
        <translation>Importar CSV - %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Prefix:</source>
        <translation>&amp;Prefijo:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Mask:</source>
        <translation>&amp;Máscara:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Description:</source>
        <translation>&amp;Descripción:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S&amp;tatus:</source>
        <translation>Es&amp;tado:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;VLAN:</source>
        <translation>&amp;VLAN:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The column that holds each prefix, or the network address when a mask column gives its length</source>
        <translation>La columna que contiene cada prefijo, o la dirección de red cuando una columna de máscara da su longitud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The column that holds the prefix length or netmask, when the prefix column holds the network address alone</source>
        <translation>La columna que contiene la longitud de prefijo o la máscara, cuando la columna de prefijo solo contiene la dirección de red</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The column that names each prefix</source>
        <translation>La columna que da nombre a cada prefijo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The column that describes each prefix; without a name column it names it</source>
        <translation>La columna que describe cada prefijo; sin columna de nombre, le da nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The column that holds the status: planned, active, reserved, deprecated or container</source>
        <translation>La columna que contiene el estado: planned, active, reserved, deprecated o container</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The column that holds the VLAN ID, or a VLAN name with its ID in parentheses</source>
        <translation>La columna que contiene el ID de VLAN, o un nombre de VLAN con su ID entre paréntesis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Import as</source>
        <translation>Importar como</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prefixes in &amp;use (new segments go around them)</source>
        <translation>Prefijos en &amp;uso (los segmentos nuevos van alrededor)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Se&amp;gments, each pinned to its block</source>
        <translation>Se&amp;gmentos, cada uno fijado a su bloque</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>VLAN</source>
        <translation>VLAN</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What will be imported</source>
        <translation>Lo que se importará</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What will be imported:</source>
        <translation>Lo que se importará:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lines not read</source>
        <translation>Líneas no leídas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Lines not read:</source>
        <translation>&amp;Líneas no leídas:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Nothing can be imported: %1</source>
        <translation>No se puede importar nada: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prefixes to import: %1</source>
        <translation>Prefijos que importar: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; lines not read: %1</source>
        <translation>; líneas no leídas: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; outside the parent prefix %1: %2</source>
        <translation>; fuera del prefijo padre %1: %2</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanBar</name>
    <message>
        <location filename="../planner/planbar.cpp" line="+47"/>
        <source>Plan bar</source>
        <translation>Barra del plan</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>segment</source>
        <translation>segmento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in use</source>
        <translation>en uso</translation>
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
        <translation>Archivos de plan (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The plan could not be written to %1:</source>
        <translation>No se pudo escribir el plan en %1:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Plan saved to %1</source>
        <translation>Plan guardado en %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 could not be read:</source>
        <translation>No se pudo leer %1:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be opened as a plan:</source>
        <translation>%1 no se puede abrir como plan:</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanFile</name>
    <message>
        <location filename="../planner/planfile.cpp" line="+60"/>
        <source>not text</source>
        <translation>no es texto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has host bits set</source>
        <translation>%1 tiene bits de host activados</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its status is not planned, active, reserved or deprecated</source>
        <translation>su estado no es planned, active, reserved ni deprecated</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its VLAN is not a number from 1 to 4094</source>
        <translation>su VLAN no es un número de 1 a 4094</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its description is not text</source>
        <translation>su descripción no es texto</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>the file is not a plan: it is not JSON (%1 at byte %2)</source>
        <translation>el archivo no es un plan: no es JSON (%1 en el byte %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is not a segment plan</source>
        <translation>el archivo no es un plan de segmentos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the plan has no valid format version</source>
        <translation>el plan no tiene una versión de formato válida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the plan is of format version %1, newer than this program reads (%2)</source>
        <translation>el plan tiene la versión de formato %1, más nueva de lo que lee este programa (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the plan&apos;s parent: </source>
        <translation>el padre del plan: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the plan&apos;s parent has host bits set; its network is </source>
        <translation>el padre del plan tiene bits de host activados; su red es </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the plan&apos;s pointToPointLinks is not true or false</source>
        <translation>el pointToPointLinks del plan no es true ni false</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the plan&apos;s used prefixes are not a list</source>
        <translation>los prefijos en uso del plan no son una lista</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>used prefix %1 of the plan: </source>
        <translation>prefijo en uso %1 del plan: </translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+26"/>
        <source>not an object</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+20"/>
        <source>its name is not text</source>
        <translation>su nombre no es texto</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>the plan has no list of segments</source>
        <translation>el plan no tiene lista de segmentos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>segment %1 of the plan: </source>
        <translation>segmento %1 del plan: </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot; is not a whole number</source>
        <translation>&quot; no es un número entero</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it needs exactly one of &quot;hosts&quot;, &quot;prefixLength&quot; and &quot;subnets64&quot;</source>
        <translation>necesita exactamente uno de &quot;hosts&quot;, &quot;prefixLength&quot; y &quot;subnets64&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its block: </source>
        <translation>su bloque: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its pinned is not true or false</source>
        <translation>su pinned no es true ni false</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is pinned but has no block</source>
        <translation>está fijado pero no tiene bloque</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its reserved addresses are not a whole number</source>
        <translation>sus direcciones reservadas no son un número entero</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its cloud is not aws, azure or gcp</source>
        <translation>su nube no es aws, azure ni gcp</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanImport</name>
    <message>
        <location filename="../planner/planimport.cpp" line="+122"/>
        <source>no prefix</source>
        <translation>ningún prefijo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; has no prefix length</source>
        <translation>&quot;%1&quot; no tiene longitud de prefijo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; has host bits set; its network is %2</source>
        <translation>&quot;%1&quot; tiene bits de host activados; su red es %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the status &quot;%1&quot; is not planned, active, reserved, deprecated or container</source>
        <translation>el estado &quot;%1&quot; no es planned, active, reserved, deprecated ni container</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the VLAN &quot;%1&quot; is not an ID from 1 to 4094</source>
        <translation>la VLAN &quot;%1&quot; no es un ID de 1 a 4094</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no column holds the prefixes (prefix or subnet)</source>
        <translation>ninguna columna contiene los prefijos (prefix o subnet)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a quoted field is not closed before the end</source>
        <translation>un campo entre comillas no se cierra antes del final</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanQuestion</name>
    <message>
        <location filename="../planner/planquestion.cpp" line="+23"/>
        <source>Re-pack the whole plan? Every segment that is not pinned is placed afresh from the bottom of the free space, so every placed block may move. Undo takes it back.</source>
        <translation>¿Recompactar todo el plan? Cada segmento no fijado se coloca de nuevo desde el fondo del espacio libre, así que cualquier bloque colocado puede moverse. Deshacer lo revierte.</translation>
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
        <translation>Dónde va cada segmento en el prefijo padre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Order:</source>
        <translation>&amp;Orden:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>As listed</source>
        <translation>Como en la lista</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By address</source>
        <translation>Por dirección</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose whether the plan lists the segments as you listed them or by address</source>
        <translation>Elija si el plan muestra los segmentos en el orden de la lista o por dirección</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network/prefix</source>
        <translation>Red/prefijo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First host</source>
        <translation>Primer host</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last host</source>
        <translation>Último host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broadcast</source>
        <translation>Difusión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Usable hosts</source>
        <translation>Hosts utilizables</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spare hosts</source>
        <translation>Hosts libres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Planned blocks</source>
        <translation>Bloques planificados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Each segment&apos;s block: network, mask, host addresses, broadcast, usable and spare hosts, or how many addresses it lacks</source>
        <translation>El bloque de cada segmento: red, máscara, direcciones de host, difusión, hosts utilizables y libres, o cuántas direcciones le faltan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Free blocks:</source>
        <translation>Bloques libres:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Free blocks</source>
        <translation>Bloques libres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The parts of the parent prefix that no segment uses, as prefixes</source>
        <translation>Las partes del prefijo padre que no usa ningún segmento, como prefijos</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>(segment %1)</source>
        <translation>(segmento %1)</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanTable</name>
    <message>
        <location filename="../planner/plantable.cpp" line="+24"/>
        <source>1 address</source>
        <translation>1 dirección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> addresses</source>
        <translation> direcciones</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>lacks </source>
        <translation>faltan </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Segment %1</source>
        <translation>Segmento %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 of %2 used, %3 free</source>
        <translation>%1 de %2 en uso, %3 libres</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>; %n segment placed</source>
        <translation>
            <numerusform>; %n segmento colocado</numerusform>
            <numerusform>; %n segmentos colocados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>; all %n segments placed</source>
        <translation>
            <numerusform>; el segmento colocado</numerusform>
            <numerusform>; los %n segmentos colocados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; 1 of %n segments does not fit</source>
        <translation>
            <numerusform>; 1 de %n segmento no cabe</numerusform>
            <numerusform>; 1 de %n segmentos no cabe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>; %1 of %n segments do not fit</source>
        <translation>
            <numerusform>; %1 de %n segmento no caben</numerusform>
            <numerusform>; %1 de %n segmentos no caben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Address Plan</source>
        <translation>Plan de direcciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent: </source>
        <translation>Padre: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Links of 2 hosts get a /31</source>
        <translation>Los enlaces de 2 hosts reciben una /31</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every block keeps its network and broadcast address</source>
        <translation>Cada bloque conserva su dirección de red y de difusión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Segments</source>
        <translation>Segmentos</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>a %1 does not fit, it %2</source>
        <translation>una %1 no cabe, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 mask %2</source>
        <translation>%1 máscara %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, hosts %1 to %2</source>
        <translation>, hosts %1 a %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, broadcast %1</source>
        <translation>, difusión %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 usable</source>
        <translation>, %1 utilizables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 spare</source>
        <translation>, %1 libres</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Free blocks</source>
        <translation>Bloques libres</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>a number of hosts or a prefix length such as /24</source>
        <translation>un número de hosts o una longitud de prefijo como /24</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a number of /64s or a prefix length such as /56</source>
        <translation>un número de /64 o una longitud de prefijo como /56</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>&quot;%1&quot; is not %2</source>
        <translation>&quot;%1&quot; no es %2</translation>
    </message>
</context>
<context>
    <name>corvane::planner::PlanWindow</name>
    <message>
        <location filename="../planner/planwindow.cpp" line="+61"/>
        <source>/64s or /length</source>
        <translation>/64 o /longitud</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hosts or /length</source>
        <translation>Hosts o /longitud</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The plan cannot be saved yet:</source>
        <translation>Aún no se puede guardar el plan:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Address Planner</source>
        <translation>Planificador de direcciones</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Plan named segments inside one IPv4 or IPv6 block</source>
        <translation>Planificar segmentos con nombre dentro de un bloque IPv4 o IPv6</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Parent prefix:</source>
        <translation>Prefijo &amp;padre:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>10.0.0.0/22 or 2001:db8::/48</source>
        <translation>10.0.0.0/22 o 2001:db8::/48</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type the block to plan in, such as 10.0.0.0/22 or 2001:db8::/48 (a netmask works too)</source>
        <translation>Escriba el bloque que planificar, como 10.0.0.0/22 o 2001:db8::/48 (también vale una máscara de red)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>/31 for links of 2 hosts</source>
        <translation>/31 para enlaces de 2 hosts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tick to give a segment of 2 hosts a /31 and one of 1 host a /32 (RFC 3021); otherwise every block keeps a network and a broadcast address</source>
        <translation>Márquelo para dar una /31 a un segmento de 2 hosts y una /32 a uno de 1 host (RFC 3021); si no, cada bloque conserva una dirección de red y una de difusión</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>How the parent prefix was read, or what is wrong with it</source>
        <translation>Cómo se leyó el prefijo padre, o qué tiene de malo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Segments and prefixes in use</source>
        <translation>Segmentos y prefijos en uso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The segments to place, and the prefixes already in use</source>
        <translation>Los segmentos que colocar, y los prefijos que ya están en uso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Se&amp;gments</source>
        <translation>Se&amp;gmentos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;In use</source>
        <translation>&amp;En uso</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>What stops the plan, or the segment rows that cannot be planned and why</source>
        <translation>Qué impide el plan, o las filas de segmento que no se pueden planificar y por qué</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How much of the parent prefix the plan uses, or what stops it</source>
        <translation>Cuánto del prefijo padre usa el plan, o qué lo impide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plan of the parent block</source>
        <translation>Plan del bloque padre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The parent prefix from its first address (left) to its last (right): each segment&apos;s block in its colour, free space hatched</source>
        <translation>El prefijo padre desde su primera dirección (izquierda) hasta la última (derecha): el bloque de cada segmento en su color, el espacio libre rayado</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>U&amp;ndo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to take back the last change to the plan (Ctrl+Z)</source>
        <translation>Haga clic aquí para deshacer el último cambio del plan (Ctrl+Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;edo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to make the change taken back again (Ctrl+Shift+Z)</source>
        <translation>Haga clic aquí para volver a aplicar el cambio deshecho (Ctrl+Mayús+Z)</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+92"/>
        <source>type the parent prefix</source>
        <translation>escriba el prefijo padre</translation>
    </message>
    <message>
        <location line="-90"/>
        <location line="+92"/>
        <source>parent prefix: </source>
        <translation>prefijo padre: </translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+5"/>
        <location line="+87"/>
        <source>segment %1: </source>
        <translation>segmento %1: </translation>
    </message>
    <message>
        <location line="-86"/>
        <source>block: %1</source>
        <translation>bloque: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>edit the plan</source>
        <translation>edite el plan</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>segment %1 &quot;%2&quot;: </source>
        <translation>segmento %1 &quot;%2&quot;: </translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Address Planner - %1[*]</source>
        <translation>Planificador de direcciones - %1[*]</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>the new plan</source>
        <translation>el plan nuevo</translation>
    </message>
    <message>
        <location filename="../planner/planwindowdata.cpp" line="+61"/>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importar CSV...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click here to bring in prefixes from a CSV file, such as a NetBox or phpIPAM export, as prefixes in use or as segments</source>
        <translation>Haga clic aquí para traer prefijos de un archivo CSV, como una exportación de NetBox o phpIPAM, como prefijos en uso o como segmentos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport for NetBox...</source>
        <translation>E&amp;xportar para NetBox...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click here to write the placed segments and the prefixes in use as a CSV file that NetBox&apos;s prefix import takes</source>
        <translation>Haga clic aquí para escribir los segmentos colocados y los prefijos en uso como un archivo CSV que acepta la importación de prefijos de NetBox</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CSV Files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the file is larger than %1 MB</source>
        <translation>el archivo supera %1 MB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 no se puede importar: %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>import prefixes from a CSV file</source>
        <translation>importar prefijos de un archivo CSV</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Segments imported: %1</source>
        <translation>Segmentos importados: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prefixes in use imported: %1</source>
        <translation>Prefijos en uso importados: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Segment %1</source>
        <translation>Segmento %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>add free blocks as segments</source>
        <translation>añadir bloques libres como segmentos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is no plan to export: type a parent prefix and the segments</source>
        <translation>No hay ningún plan que exportar: escriba un prefijo padre y los segmentos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The NetBox file could not be written to %1: %2</source>
        <translation>No se pudo escribir el archivo de NetBox en %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Prefixes for NetBox written to %1</source>
        <translation>Prefijos para NetBox escritos en %1</translation>
    </message>
    <message>
        <location filename="../planner/planwindowused.cpp" line="+35"/>
        <source>Conflicts:</source>
        <translation>Conflictos:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The prefixes that cannot stand together, in pairs: the same prefix twice, one that holds another, or one outside the parent</source>
        <translation>Los prefijos que no pueden coexistir, por pares: el mismo prefijo dos veces, uno que contiene a otro, o uno fuera del padre</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>These lines are not segments; nothing was added:</source>
        <translation>Estas líneas no son segmentos; no se ha añadido nada:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These lines are not prefixes in use; nothing was added:</source>
        <translation>Estas líneas no son prefijos en uso; no se añadió nada:</translation>
    </message>
</context>
<context>
    <name>corvane::planner::Planwindowresults</name>
    <message>
        <location filename="../planner/planwindowresults.cpp" line="+68"/>
        <source>Address Planner</source>
        <translation>Planificador de direcciones</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>There is no plan to print: type a parent prefix and the segments</source>
        <translation>No hay plan que imprimir: escriba un prefijo padre y los segmentos</translation>
    </message>
</context>
<context>
    <name>corvane::planner::SegmentDetails</name>
    <message>
        <location filename="../planner/segmentdetails.cpp" line="+136"/>
        <source>VLAN %1 is not 1 to 4094</source>
        <translation>La VLAN %1 no está entre 1 y 4094</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a negative number of reserved addresses</source>
        <translation>un número negativo de direcciones reservadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a cloud provider&apos;s reserved addresses apply to IPv4 subnets only</source>
        <translation>las direcciones reservadas de un proveedor de nube solo se aplican a subredes IPv4</translation>
    </message>
</context>
<context>
    <name>corvane::planner::SegmentDetailsEditor</name>
    <message>
        <location filename="../planner/segmentdetailseditor.cpp" line="+43"/>
        <source>Selected segment</source>
        <translation>Segmento seleccionado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The details of the segment selected in the list</source>
        <translation>Los detalles del segmento seleccionado en la lista</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>S&amp;tatus:</source>
        <translation>Es&amp;tado:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose where the segment stands: planned, active, reserved or deprecated</source>
        <translation>Elija el estado del segmento: planificado, activo, reservado u obsoleto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>planned</source>
        <translation>planificado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>active</source>
        <translation>activo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>reserved</source>
        <translation>reservado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>deprecated</source>
        <translation>obsoleto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;VLAN:</source>
        <translation>&amp;VLAN:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type the segment&apos;s VLAN ID, 1 to 4094; none leaves it without one</source>
        <translation>Escriba el ID de VLAN del segmento, de 1 a 4094; ninguno lo deja sin VLAN</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Reserve&amp;d at start:</source>
        <translation>Reserva&amp;das al inicio:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type how many addresses after the network address are kept for the gateway and the like; they are not usable hosts</source>
        <translation>Escriba cuántas direcciones tras la dirección de red se reservan para la puerta de enlace y similares; no son hosts utilizables</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cloud:</source>
        <translation>Nube:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a cloud provider to keep the addresses it reserves in every subnet (IPv4 only); it replaces the addresses reserved at the start</source>
        <translation>Elija un proveedor de nube para reservar las direcciones que este reserva en cada subred (solo IPv4); sustituye a las direcciones reservadas al inicio</translation>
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
        <translation>Des&amp;cripción:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type what the segment is for; Enter or leaving the field keeps it</source>
        <translation>Escriba para qué sirve el segmento; Intro o salir del campo lo guarda</translation>
    </message>
</context>
<context>
    <name>corvane::planner::SegmentEditor</name>
    <message>
        <location filename="../planner/segmenteditor.cpp" line="+73"/>
        <source>Segments</source>
        <translation>Segmentos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The segments to place: a name and the hosts or prefix length each needs</source>
        <translation>Los segmentos que colocar: un nombre y los hosts o la longitud de prefijo que necesita cada uno</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>%1, pinned</source>
        <translation>%1, fijado</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Block</source>
        <translation>Bloque</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Segment names and sizes</source>
        <translation>Nombres y tamaños de los segmentos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type each segment&apos;s name and its size: hosts such as 500, a prefix length such as /27, or for IPv6 a number of /64s; a block typed such as 10.40.2.0/25 is pinned there; Ctrl+V pastes lines, the right mouse button shows the commands</source>
        <translation>Escriba el nombre de cada segmento y su tamaño: hosts como 500, una longitud de prefijo como /27, o en IPv6 un número de /64; un bloque escrito como 10.40.2.0/25 queda fijado ahí; Ctrl+V pega líneas, el botón derecho del ratón muestra los comandos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add a segment at the end of the list</source>
        <translation>Haga clic aquí para añadir un segmento al final de la lista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to remove the selected segments</source>
        <translation>Haga clic aquí para quitar los segmentos seleccionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to move the selected segment up the list; its block stays</source>
        <translation>Haga clic aquí para subir el segmento seleccionado en la lista; su bloque se mantiene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do&amp;wn</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to move the selected segment down the list; its block stays</source>
        <translation>Haga clic aquí para bajar el segmento seleccionado en la lista; su bloque se mantiene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pa&amp;ste lines</source>
        <translation>Pe&amp;gar líneas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add segments from copied lines of &quot;name hosts&quot;, such as &quot;Users 500&quot; or &quot;Servers /27&quot;</source>
        <translation>Haga clic aquí para añadir segmentos desde líneas copiadas de &quot;nombre hosts&quot;, como &quot;Usuarios 500&quot; o &quot;Servidores /27&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Re-p&amp;lace</source>
        <translation>Reubi&amp;car</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to give the selected segment a block anew, in the free space; the other segments keep theirs</source>
        <translation>Haga clic aquí para dar de nuevo un bloque al segmento seleccionado, en el espacio libre; los demás segmentos conservan el suyo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re-pac&amp;k...</source>
        <translation>Com&amp;pactar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to place every segment that is not pinned afresh, from the bottom of the free space; every placed block may move</source>
        <translation>Haga clic aquí para colocar de nuevo cada segmento no fijado, desde el fondo del espacio libre; cualquier bloque colocado puede moverse</translation>
    </message>
    <message>
        <location line="+298"/>
        <source>Re-place</source>
        <translation>Reubicar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pin or Unpin the Block</source>
        <translation>Fijar o soltar el bloque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pins the selected segment&apos;s block where it is, or lets a pinned block go</source>
        <translation>Fija el bloque del segmento seleccionado donde está, o suelta un bloque fijado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re-pack the Plan...</source>
        <translation>Recompactar el plan...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>corvane::planner::SegmentLines</name>
    <message>
        <location filename="../planner/segmentlines.cpp" line="+44"/>
        <source>line %1 &quot;%2&quot;: </source>
        <translation>línea %1 &quot;%2&quot;: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot; is not a prefix length</source>
        <translation>&quot; no es una longitud de prefijo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the line ends in &quot;</source>
        <translation>la línea termina en &quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;, not a number of hosts or a prefix length such as /24</source>
        <translation>&quot;, no un número de hosts ni una longitud de prefijo como /24</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;, not a number of /64s or a prefix length such as /56</source>
        <translation>&quot;, no un número de /64 ni una longitud de prefijo como /56</translation>
    </message>
</context>
<context>
    <name>corvane::planner::SegmentPlan</name>
    <message>
        <location filename="../planner/segmentplan.cpp" line="+35"/>
        <source>an IPv6 segment is sized by a prefix length or a number of /64s, not by hosts</source>
        <translation>un segmento IPv6 se dimensiona por una longitud de prefijo o un número de /64, no por hosts</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>0 hosts; a segment holds at least 1</source>
        <translation>0 hosts; un segmento contiene al menos 1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 hosts; no IPv4 block holds more than %2</source>
        <translation>%1 hosts; ningún bloque IPv4 contiene más de %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>prefix length %1 is over %2, the most for %3</source>
        <translation>la longitud de prefijo %1 supera %2, el máximo para %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a /%1 is larger than the parent /%2</source>
        <translation>una /%1 es mayor que el padre /%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a /%1 is smaller than the cloud provider allows (/%2)</source>
        <translation>una /%1 es menor de lo que permite el proveedor de nube (/%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a number of /64s sizes IPv6 segments only; an IPv4 segment is sized by hosts or a prefix length</source>
        <translation>un número de /64 solo dimensiona segmentos IPv6; un segmento IPv4 se dimensiona por hosts o por una longitud de prefijo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>0 /64s; a segment holds at least 1</source>
        <translation>0 /64; un segmento contiene al menos 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 /64s; IPv6 holds no more than 2^64 (18446744073709551616)</source>
        <translation>%1 /64; IPv6 no contiene más de 2^64 (18446744073709551616)</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>the pinned block %1 is not in the parent %2</source>
        <translation>el bloque fijado %1 no está en el padre %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pinned without a block</source>
        <translation>fijado sin bloque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the pinned block %1 is smaller than the /%2 the segment needs</source>
        <translation>el bloque fijado %1 es menor que la /%2 que necesita el segmento</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>segment %1%2: </source>
        <translation>segmento %1%2: </translation>
    </message>
    <message>
        <location line="+82"/>
        <source>no such segment</source>
        <translation>no existe ese segmento</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>host bits are set; the block is %1</source>
        <translation>hay bits de host activados; el bloque es %1</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>%1 is not in the parent %2</source>
        <translation>%1 no está en el padre %2</translation>
    </message>
</context>
<context>
    <name>corvane::planner::UsedPrefixEditor</name>
    <message>
        <location filename="../planner/usedprefixeditor.cpp" line="+46"/>
        <location line="+9"/>
        <source>Prefixes in use</source>
        <translation>Prefijos en uso</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The prefixes already in use or reserved in the parent: new segments go only into the space they leave free</source>
        <translation>Los prefijos ya en uso o reservados en el padre: los segmentos nuevos solo van en el espacio que dejan libre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type each prefix in use, such as 10.0.3.0/26, and its name; Ctrl+V pastes lines of &quot;prefix name&quot;</source>
        <translation>Escriba cada prefijo en uso, como 10.0.3.0/26, y su nombre; Ctrl+V pega líneas de &quot;prefijo nombre&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A&amp;dd</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add a prefix in use at the end of the list</source>
        <translation>Haga clic aquí para añadir un prefijo en uso al final de la lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to remove the selected prefixes in use</source>
        <translation>Haga clic aquí para quitar los prefijos en uso seleccionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste &amp;lines</source>
        <translation>Pegar &amp;líneas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to add prefixes in use from copied lines of &quot;prefix name&quot;, such as &quot;10.0.3.0/26 Lab&quot;</source>
        <translation>Haga clic aquí para añadir prefijos en uso desde líneas copiadas de &quot;prefijo nombre&quot;, como &quot;10.0.3.0/26 Laboratorio&quot;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>type the prefix</source>
        <translation>escriba el prefijo</translation>
    </message>
</context>
<context>
    <name>corvane::prefixlists::Approximation</name>
    <message>
        <location filename="../prefixlists/approximation.cpp" line="+206"/>
        <source>a list of IPv4 and IPv6 addresses needs at least two prefixes, one for each family</source>
        <translation>una lista de direcciones IPv4 e IPv6 necesita al menos dos prefijos, uno por familia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>merging %1 prefixes into at most %2 is too much work to do exactly; ask for fewer prefixes, or merge parts of the list</source>
        <translation>unir %1 prefijos en %2 como máximo es demasiado trabajo para hacerlo exacto; pida menos prefijos o una la lista por partes</translation>
    </message>
</context>
<context>
    <name>corvane::prefixlists::ListComputation</name>
    <message>
        <location filename="../prefixlists/listcomputation.cpp" line="+126"/>
        <source>%1 to %2 takes %3 prefixes, not one: a prefix starts at a multiple of its size, and this run does not. The smallest prefix that holds it, %4, would add %5 addresses.</source>
        <translation>de %1 a %2 hacen falta %3 prefijos, no uno: un prefijo empieza en un múltiplo de su tamaño, y este tramo no. El menor prefijo que lo contiene, %4, añadiría %5 direcciones.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 prefixes, %2 IPv4 and %3 IPv6 addresses</source>
        <translation>%1 prefijos, %2 direcciones IPv4 y %3 direcciones IPv6</translation>
    </message>
</context>
<context>
    <name>corvane::prefixlists::ListField</name>
    <message>
        <location filename="../prefixlists/listfield.cpp" line="+48"/>
        <source>List %1</source>
        <translation>Lista %1</translation>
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
        <translation>Escriba, pegue o suelte una lista: prefijos, direcciones, rangos a-b y máscaras, uno por línea o separados por comas; # inicia un comentario</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>List %1, its first lines</source>
        <translation>Lista %1, sus primeras líneas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A long list is kept whole, not as text to edit, so that the window stays quick; Compute reads all of it. Ctrl+V or a dropped file replaces it</source>
        <translation>Una lista larga se guarda entera, no como texto para editar, para que la ventana siga rápida; Calcular la lee entera. Ctrl+V o un archivo soltado la reemplaza</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit as Text</source>
        <translation>Editar como texto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load the whole list into the editor; a long list takes a while, and the window keeps working meanwhile</source>
        <translation>Cargar toda la lista en el editor; una lista larga tarda un rato, y la ventana sigue funcionando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty list %1</source>
        <translation>Vaciar la lista %1</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>%1 bytes (counting the lines...)</source>
        <translation>%1 bytes (contando las líneas...)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 lines, %2 bytes</source>
        <translation>%1 líneas, %2 bytes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List %1 is long: %2. It is kept whole, not as text to edit, so that the window stays quick; Compute, the counts and the results use all of it.</source>
        <translation>La lista %1 es larga: %2. Se guarda entera, no como texto para editar, para que la ventana siga rápida; Calcular, los recuentos y los resultados la usan entera.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading it into the editor: %1 of %2 bytes...</source>
        <translation>Cargando en el editor: %1 de %2 bytes...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its first lines:</source>
        <translation>Sus primeras líneas:</translation>
    </message>
</context>
<context>
    <name>corvane::prefixlists::ListReader</name>
    <message>
        <location filename="../prefixlists/listreader.cpp" line="+182"/>
        <source>a range runs within one family: %1 and %2 are not both IPv4 or both IPv6</source>
        <translation>un rango queda dentro de una familia: %1 y %2 no son ambas IPv4 o ambas IPv6</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the range ends at %1, before it starts at %2</source>
        <translation>el rango termina en %1, antes de empezar en %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+19"/>
        <location line="+14"/>
        <source>host bits set: read as its network %1</source>
        <translation>bits de host activados: leído como su red %1</translation>
    </message>
</context>
<context>
    <name>corvane::prefixlists::PrefixListsWindow</name>
    <message>
        <location filename="../prefixlists/prefixlistswindow.cpp" line="+60"/>
        <source>Prefix Lists</source>
        <translation>Listas de prefijos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Operation:</source>
        <translation>&amp;Operación:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Merge A and B</source>
        <translation>Unir A y B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A minus B</source>
        <translation>A menos B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In both A and B</source>
        <translation>En A y en B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In A or B, not both</source>
        <translation>En A o en B, no en ambas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare A and B</source>
        <translation>Comparar A y B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Does A contain B?</source>
        <translation>¿A contiene B?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose what to do with the two lists</source>
        <translation>Elija qué hacer con las dos listas</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>At &amp;most:</source>
        <translation>Como &amp;máximo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any number</source>
        <translation>cualquier número</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>At most prefixes</source>
        <translation>Como máximo prefijos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> prefixes</source>
        <translation> prefijos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At most this many prefixes: the cover that adds the fewest addresses; the counts say how many were added</source>
        <translation>Como máximo este número de prefijos: la cobertura que añade menos direcciones; los totales dicen cuántas se añadieron</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Longest:</source>
        <translation>Más &amp;largo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest IPv4 prefix</source>
        <translation>Prefijo IPv4 más largo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Longest IPv6 prefix</source>
        <translation>Prefijo IPv6 más largo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No IPv4 prefix longer than this: shorter ones cover the rest</source>
        <translation>Ningún prefijo IPv4 más largo que este: otros más cortos cubren el resto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No IPv6 prefix longer than this: shorter ones cover the rest</source>
        <translation>Ningún prefijo IPv6 más largo que este: otros más cortos cubren el resto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As &amp;ranges</source>
        <translation>Como &amp;rangos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show first-last ranges instead of prefixes</source>
        <translation>Mostrar rangos primera-última en lugar de prefijos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Compute</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read both lists and compute (Ctrl+Enter)</source>
        <translation>Leer ambas listas y calcular (Ctrl+Intro)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;ancel</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the computation</source>
        <translation>Detener el cálculo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Co&amp;py Result</source>
        <translation>Co&amp;piar resultado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy every line of the result to the clipboard</source>
        <translation>Copiar cada línea del resultado al portapapeles</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>What each list held and what the result holds: entries, lines read and refused, prefixes and addresses</source>
        <translation>Qué contenía cada lista y qué contiene el resultado: entradas, líneas leídas y rechazadas, prefijos y direcciones</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Result %1</source>
        <translation>Resultado %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The result, one entry a line: select and copy, or use Save, Export as CSV and Print</source>
        <translation>El resultado, una entrada por línea: seleccione y copie, o use Guardar, Exportar a CSV e Imprimir</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lines refused and notes</source>
        <translation>Líneas rechazadas y notas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lines that were refused, and why, and the prefixes read as their network</source>
        <translation>Las líneas rechazadas, y por qué, y los prefijos leídos como su red</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>List %1</source>
        <translation>Lista %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open %1...</source>
        <translation>Abrir %1...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read list %1 from a text or CSV file</source>
        <translation>Leer la lista %1 de un archivo de texto o CSV</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open List</source>
        <translation>Abrir lista</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lists (*.txt *.csv *.lst *.list)</source>
        <translation>Listas (*.txt *.csv *.lst *.list)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be opened: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Computing...</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <location filename="../prefixlists/prefixlistsshown.cpp" line="+20"/>
        <source>Only in A</source>
        <translation>Solo en A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Only in B</source>
        <translation>Solo en B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In both</source>
        <translation>En ambas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In B, not in A</source>
        <translation>En B, no en A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location filename="../prefixlists/prefixlistswindow.cpp" line="+23"/>
        <source>Computed in %1 ms</source>
        <translation>Calculado en %1 ms</translation>
    </message>
    <message>
        <location filename="../prefixlists/prefixlistsshown.cpp" line="+8"/>
        <source>%1: %2 entries read (%3 lines read, %4 refused), %5</source>
        <translation>%1: %2 entradas leídas (%3 líneas leídas, %4 rechazadas), %5</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+46"/>
        <source>List A</source>
        <translation>Lista A</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>List B</source>
        <translation>Lista B</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>A and B hold the same addresses.</source>
        <translation>A y B contienen las mismas direcciones.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A and B differ.</source>
        <translation>A y B difieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A contains every address of B.</source>
        <translation>A contiene todas las direcciones de B.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A does not contain all of B.</source>
        <translation>A no contiene todo B.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approximated: %1 IPv4 and %2 IPv6 addresses added.</source>
        <translation>Aproximado: se añadieron %1 direcciones IPv4 y %2 direcciones IPv6.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not approximated: %1.</source>
        <translation>Sin aproximar: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 (the first %2 of %3)</source>
        <translation>%1 (los %2 primeros de %3)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, line %2: &quot;%3&quot; refused: %4</source>
        <translation>%1, línea %2: &quot;%3&quot; rechazada: %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, line %2: &quot;%3&quot;: %4</source>
        <translation>%1, línea %2: &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <location filename="../prefixlists/prefixlistsresults.cpp" line="+52"/>
        <source>Compute a result first.</source>
        <translation>Calcule primero un resultado.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First address</source>
        <translation>Primera dirección</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last address</source>
        <translation>Última dirección</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Addresses</source>
        <translation>Direcciones</translation>
    </message>
</context>
<context>
    <name>corvane::subnetter::AddressCheck</name>
    <message>
        <location filename="../subnetter/addresscheck.cpp" line="+23"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid TCP/IP Address</source>
        <translation>Dirección TCP/IP no válida</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter IP Network Address</source>
        <translation>Introduzca la dirección de red IP</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter number of subnets</source>
        <translation>Introduzca el número de subredes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OR number of hosts required</source>
        <translation>O el número de hosts necesarios</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address field %1 must hold the digits 0 to 9 only</source>
        <translation>El campo de dirección %1 solo debe contener los dígitos 0 a 9</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Address byte 1 outside range 1 to 223</source>
        <translation>Byte 1 de la dirección fuera del rango 1 a 223</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address field must be between 0 and 255</source>
        <translation>El campo de dirección debe estar entre 0 y 255</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address used for loopback - invalid as address</source>
        <translation>Dirección usada para loopback - no válida como dirección</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The number of subnets must be written with the digits 0 to 9 only</source>
        <translation>El número de subredes solo debe escribirse con los dígitos 0 a 9</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The number of hosts must be written with the digits 0 to 9 only</source>
        <translation>El número de hosts solo debe escribirse con los dígitos 0 a 9</translation>
    </message>
</context>
<context>
    <name>corvane::subnetter::ListingLine</name>
    <message>
        <location filename="../subnetter/rangelisting.cpp" line="+27"/>
        <source>This subnet mask can generate a big list</source>
        <translation>Esta máscara de subred puede generar una lista larga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The start of the list is generated,..BUT</source>
        <translation>Se ha generado el principio de la lista,..PERO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>it is NOT COMPLETE</source>
        <translation>NO está COMPLETA</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Phew,..That was hard work,..I&apos;ll stop here now thanks!!!</source>
        <translation>Uf,..Ha costado lo suyo,..¡¡¡aquí me paro, gracias!!!</translation>
    </message>
</context>
<context>
    <name>corvane::subnetter::SubnetPlan</name>
    <message>
        <location filename="../subnetter/maskselection.cpp" line="+34"/>
        <source>A Class C address cannot handle that number of  subnets</source>
        <translation>Una dirección de clase C no admite ese número de  subredes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 62</source>
        <translation>Introduzca un valor entre 2 y 62</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Class B address cannot handle that number of  subnets</source>
        <translation>Una dirección de clase B no admite ese número de  subredes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 16382</source>
        <translation>Introduzca un valor entre 2 y 16382</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A Class A address cannot handle that number of subnets</source>
        <translation>Una dirección de clase A no admite ese número de subredes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 4194302</source>
        <translation>Introduzca un valor entre 2 y 4194302</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please enter a host value between 2 and </source>
        <translation>Introduzca un número de hosts entre 2 y </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A Class C address cannot handle that number of hosts</source>
        <translation>Una dirección de clase C no admite ese número de hosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 254</source>
        <translation>Introduzca un valor entre 2 y 254</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Class B address cannot handle that number of hosts</source>
        <translation>Una dirección de clase B no admite ese número de hosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 65534</source>
        <translation>Introduzca un valor entre 2 y 65534</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A Class A address cannot handle that number of hosts</source>
        <translation>Una dirección de clase A no admite ese número de hosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a value between 2 and 16,777214</source>
        <translation>Introduzca un valor entre 2 y 16.777.214</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+3"/>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>corvane::subnetter::SubnetterResults</name>
    <message>
        <location filename="../subnetter/subnetterlayout.cpp" line="+34"/>
        <source>TCP/IP Network Address: </source>
        <translation>Dirección de red TCP/IP: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number of Subnets Selected: </source>
        <translation>Número de subredes elegido: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of Hosts Selected: </source>
        <translation>Número de hosts elegido: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Based on the above input, the program has calculated the best fit</source>
        <translation>Según los datos anteriores, el programa ha calculado la máscara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet Mask as detailed below.</source>
        <translation>de subred más adecuada, detallada a continuación.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+29"/>
        <source>Results of Subnet Calculation</source>
        <translation>Resultados del cálculo de subredes</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+29"/>
        <source>Subnet Mask Required: </source>
        <translation>Máscara de subred necesaria: </translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+29"/>
        <source>Class of Address: </source>
        <translation>Clase de dirección: </translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Total Number of Hosts available: </source>
        <translation>Número total de hosts disponibles: </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+29"/>
        <source>Total Number of Subnets available: </source>
        <translation>Número total de subredes disponibles: </translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Number of Hosts per Subnet: </source>
        <translation>Número de hosts por subred: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of Hosts Wasted: </source>
        <translation>Número de hosts desperdiciados: </translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+29"/>
        <source>Subnet Range for calculated subnet mask is as follows:</source>
        <translation>El rango de subredes para la máscara calculada es el siguiente:</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Total # Hosts available: </source>
        <translation>Total de hosts disponibles: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source># Hosts per Subnet: </source>
        <translation>Hosts por subred: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source># Hosts Wasted: </source>
        <translation>Hosts desperdiciados: </translation>
    </message>
</context>
<context>
    <name>corvane::subnetter::SubnetterWindow</name>
    <message>
        <location filename="../subnetter/subnetterwindow.cpp" line="+42"/>
        <source>Welcome to the TCP/IP Subnetter</source>
        <translation>Bienvenido a Subredes TCP/IP</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter TCP/IP Network Address here</source>
        <translation>Introduzca aquí la dirección de red TCP/IP</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid Input - Numerics Only</source>
        <translation>Entrada no válida - Solo números</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TCP/IP Subnetter </source>
        <translation>Subredes TCP/IP </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1. Enter Network Address and Number of Subnets or Hosts</source>
        <translation>1. Introducir la dirección de red y el número de subredes u hosts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Network address, octet %1</source>
        <translation>Dirección de red, octeto %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Enter Number of Subnets</source>
        <translation>Número de subredes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter desired number of subnets for the TCP/IP Network Address</source>
        <translation>Introduzca el número de subredes deseado para la dirección de red TCP/IP</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OR Enter Number of Hosts</source>
        <translation>O número de hosts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter desired number of hosts for the TCP/IP Network Address</source>
        <translation>Introduzca el número de hosts deseado para la dirección de red TCP/IP</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Calculate Mask</source>
        <translation>Calcular máscara</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to perform the Calculation</source>
        <translation>Haga clic aquí para realizar el cálculo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear All Fields</source>
        <translation>Borrar todos los campos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to clear the contents of the input fields</source>
        <translation>Haga clic aquí para borrar el contenido de los campos de entrada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to return to the main options screen</source>
        <translation>Haga clic aquí para volver a la pantalla de opciones principal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>2. Subnet Mask, Subnet and Host Details</source>
        <translation>2. Máscara de subred, detalles de subred y de host</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Subnet Mask Result</source>
        <translation>Máscara de subred resultante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Displays the calculated subnet mask that meets the user entered # subnets</source>
        <translation>Muestra la máscara de subred calculada para el número de subredes introducido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP Class</source>
        <translation>Clase IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays the class of TCP/IP address entered</source>
        <translation>Muestra la clase de la dirección TCP/IP introducida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Host Id&apos;s Available with this Subnet Mask</source>
        <translation>Total de ID de host disponibles con esta máscara de subred</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays the total number of  host id&apos;s available with this subnet mask</source>
        <translation>Muestra el número total de ID de host  disponibles con esta máscara de subred</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actual Subnets Available With This Subnet Mask</source>
        <translation>Subredes reales disponibles con esta máscara de subred</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays the actual subnets available with the above subnet mask</source>
        <translation>Muestra las subredes reales disponibles con la máscara de subred de arriba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of Host Id&apos;s per subnet</source>
        <translation>Número de ID de host por subred</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays the number of host id&apos;s for each available subnet</source>
        <translation>Muestra el número de ID de host de cada subred disponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Host Id&apos;s wasted with this subnet mask</source>
        <translation>Total de ID de host desperdiciados con esta máscara de subred</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays the number of host id&apos;s wasted when using this calculated subnet mask</source>
        <translation>Muestra el número de ID de host desperdiciados con esta máscara de subred calculada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. Display Address Range</source>
        <translation>3. Mostrar rango de direcciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display Address Range</source>
        <translation>Mostrar rango de direcciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to display the TCP/IP Address Range for the given Network Address and Subnet Mask</source>
        <translation>Haga clic aquí para mostrar el rango de direcciones TCP/IP de la dirección de red y la máscara de subred dadas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Displays the TCP/IP address range</source>
        <translation>Muestra el rango de direcciones TCP/IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address ranges</source>
        <translation>Rangos de direcciones</translation>
    </message>
</context>
<context>
    <name>corvane::vlsm::AddressCheck</name>
    <message>
        <location filename="../vlsm/wizardrules.cpp" line="+42"/>
        <location line="+49"/>
        <source>Please enter a class C address</source>
        <translation>Introduzca una dirección de clase C</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Entered number must be between 0 and 255</source>
        <translation>El número introducido debe estar entre 0 y 255</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Please choose a value</source>
        <translation>Elija un valor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Number of subnets mudt be 1 to 30 - Try again</source>
        <translation>El número de subredes debe ser de 1 a 30 - Inténtelo de nuevo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Number of segments chosen is </source>
        <translation>Número de segmentos elegido: </translation>
    </message>
</context>
<context>
    <name>corvane::vlsm::VlsmAllocation</name>
    <message>
        <location filename="../vlsm/vlsmallocation.cpp" line="+93"/>
        <source>Class C segment cant handle </source>
        <translation>Un segmento de clase C no admite </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hosts in a subnet</source>
        <translation>hosts en una subred</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a number between 1 and 62</source>
        <translation>Introduzca un número entre 1 y 62</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter data in all fields</source>
        <translation>Introduzca datos en todos los campos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Segment </source>
        <translation>Segmento </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> has </source>
        <translation> tiene </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> hosts</source>
        <translation> hosts</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot assign a subnet mask to subnet </source>
        <translation>No se puede asignar una máscara de subred a la subred </translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Subnet </source>
        <translation>Subred </translation>
    </message>
    <message>
        <location line="-1"/>
        <source> lower address is </source>
        <translation> dirección inferior: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> upper address is </source>
        <translation> dirección superior: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet mask for segment </source>
        <translation>Máscara de subred del segmento </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> is 255.255.255.</source>
        <translation>: 255.255.255.</translation>
    </message>
</context>
<context>
    <name>corvane::vlsm::VlsmWindow</name>
    <message>
        <location filename="../vlsm/vlsmwindow.cpp" line="+40"/>
        <source>TCP/IP Class C VLSM Assistant</source>
        <translation>Asistente VLSM clase C TCP/IP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter details as instructed below</source>
        <translation>Introduzca los datos como se indica abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to the Class C Variable Subnet Wizard</source>
        <translation>Bienvenido al asistente de subredes variables de clase C</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This subnet wizard will calculate variable subnet masks for your Class C address. Please enter your Class C address then click the continue button to continue.</source>
        <translation>Este asistente calculará máscaras de subred variables para su dirección de clase C. Introduzca su dirección de clase C y haga clic en el botón Continuar para seguir.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The wizard uses this area to question your subnet requirements</source>
        <translation>El asistente usa esta área para preguntarle por sus necesidades de subredes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid Input - Numerics Only</source>
        <translation>Entrada no válida - Solo números</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Class C address, octet %1</source>
        <translation>Dirección de clase C, octeto %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+161"/>
        <location line="+20"/>
        <location line="+22"/>
        <source>Number of subnets</source>
        <translation>Número de subredes</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Too many digits - a segment has 1 to 62 hosts</source>
        <translation>Demasiados dígitos - un segmento tiene de 1 a 62 hosts</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+77"/>
        <source>Hosts in subnet %1</source>
        <translation>Hosts en la subred %1</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>The VLSM Assistant will variably subnet the Class C address based on the entered subnets only. It does not take future subnet expansion into account in its calculations. </source>
        <translation>El Asistente VLSM dividirá la dirección de clase C en subredes variables solo según las subredes introducidas. No tiene en cuenta en sus cálculos una futura ampliación de subredes. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This area displays the results of the wizards calculations</source>
        <translation>Esta área muestra los resultados de los cálculos del asistente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear Input</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click here to reset the wizard and start again</source>
        <translation>Haga clic aquí para reiniciar el asistente y empezar de nuevo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to return to the previous window</source>
        <translation>Haga clic aquí para volver a la ventana anterior</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>How many segments do you have?</source>
        <translation>¿Cuántos segmentos tiene?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enter the number of hosts for each segment</source>
        <translation>Introduzca el número de hosts de cada segmento</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Click the Continue button below to use the wizard again</source>
        <translation>Haga clic en el botón Continuar de abajo para volver a usar el asistente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter your Class C address then click the Continue button to continue</source>
        <translation>Introduzca su dirección de clase C y haga clic en el botón Continuar para seguir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter your class C address and click the Continue button below to use the wizard again</source>
        <translation>Introduzca su dirección de clase C y haga clic en el botón Continuar de abajo para volver a usar el asistente</translation>
    </message>
</context>
<context>
    <name>corvane::vlsm::Vlsmlayout</name>
    <message>
        <location filename="../vlsm/vlsmlayout.cpp" line="+24"/>
        <source>Results of Class C VLSM Assistant</source>
        <translation>Resultados del Asistente VLSM clase C</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suggested VLSM for the following subnets entered are:</source>
        <translation>El VLSM sugerido para las subredes introducidas es:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>N.B. The VLSM details calculated are suggested figures only</source>
        <translation>N.B. Los detalles VLSM calculados son solo cifras sugeridas</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Results of Class C VLSM Assistant are:</source>
        <translation>Los resultados del Asistente VLSM clase C son:</translation>
    </message>
</context>
</TS>
