<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 Quillfen -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->

<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
</context>
<context>
    <name>tintara::AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Über …</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>E-Mail an Autorin</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Zur Website</translation>
    </message>
    <message>
        <source>Developed by
Elinor Vasquez

Sr. Beta Tester
Tobias Renner</source>
        <translation>Entwickelt von
Elinor Vasquez

Leitender Tester
Tobias Renner</translation>
    </message>
    <message>
        <source>Tintara</source>
        <translation>Tintara</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Support Quillfen</source>
        <translation>Quillfen fördern</translation>
    </message>
    <message>
        <source>Writes to the author with your mail program</source>
        <translation>Schreibt der Autorin mit Ihrem E-Mail-Programm</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the web browser</source>
        <translation>Öffnet die Website des Herstellers im Webbrowser</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Opens the store&apos;s order page in the web browser</source>
        <translation>Öffnet die Bestellseite des Shops im Webbrowser</translation>
    </message>
</context>
<context>
    <name>tintara::App</name>
    <message>
        <source>Export Scheme</source>
        <translation>Schema exportieren</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Bibliothek exportieren</translation>
    </message>
</context>
<context>
    <name>tintara::Card</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Namen</translation>
    </message>
    <message>
        <source>%1 — %2; %3</source>
        <translation>%1 — %2; %3</translation>
    </message>
    <message>
        <source>Tintara cannot draw cards: %1</source>
        <translation>Tintara kann keine Karten zeichnen: %1</translation>
    </message>
    <message>
        <source>a card is drawn only by a program that has made its GUI application</source>
        <translation>eine Karte zeichnet nur ein Programm, das seine GUI-Anwendung erzeugt hat</translation>
    </message>
    <message>
        <source>the card&apos;s picture could not be made</source>
        <translation>das Bild der Karte konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>tintara::Check</name>
    <message>
        <source>passes AAA</source>
        <translation>erfüllt AAA</translation>
    </message>
    <message>
        <source>passes AA</source>
        <translation>erfüllt AA</translation>
    </message>
    <message>
        <source>large text only</source>
        <translation>nur große Schrift</translation>
    </message>
    <message>
        <source>7:1 or more: enough for text of any size at level AAA.</source>
        <translation>7:1 oder mehr: genug für Text jeder Größe in Stufe AAA.</translation>
    </message>
    <message>
        <source>4.5:1 or more: enough for text of any size at level AA, and for large text at AAA.</source>
        <translation>4,5:1 oder mehr: genug für Text jeder Größe in Stufe AA und für große Schrift in AAA.</translation>
    </message>
    <message>
        <source>3:1 or more: enough for large text (18 pt, or 14 pt bold) at level AA and for non-text parts such as icons and borders, not for body text.</source>
        <translation>3:1 oder mehr: genug für große Schrift (18 pt oder 14 pt fett) in Stufe AA und für Nicht-Text-Elemente wie Symbole und Rahmen, nicht für Fließtext.</translation>
    </message>
    <message>
        <source>Under 3:1: too low for text and for non-text parts.</source>
        <translation>Unter 3:1: zu gering für Text und für Nicht-Text-Elemente.</translation>
    </message>
    <message>
        <source>distinguishable as adjacent surfaces</source>
        <translation>als angrenzende Flächen unterscheidbar</translation>
    </message>
    <message>
        <source>distinguishable only over large areas or in bright rooms</source>
        <translation>nur auf großen Flächen oder in hellen Räumen unterscheidbar</translation>
    </message>
    <message>
        <source>too close for adjacent surfaces</source>
        <translation>zu ähnlich für angrenzende Flächen</translation>
    </message>
    <message>
        <source>Artist&apos;s wheel</source>
        <translation>Malerfarbkreis</translation>
    </message>
    <message>
        <source>Perceptual wheel</source>
        <translation>Wahrnehmungsfarbkreis</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>Farbkreis</translation>
    </message>
    <message>
        <source>analogous</source>
        <translation>analog</translation>
    </message>
    <message>
        <source>complementary</source>
        <translation>komplementär</translation>
    </message>
    <message>
        <source>split-complementary</source>
        <translation>geteilt komplementär</translation>
    </message>
    <message>
        <source>triadic</source>
        <translation>triadisch</translation>
    </message>
    <message>
        <source>monochromatic</source>
        <translation>monochrom</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>only one color has a hue: no harmony to judge</source>
        <translation>nur eine Farbe hat einen Farbton: keine Harmonie zu beurteilen</translation>
    </message>
    <message>
        <source>no color has a hue: no harmony to judge</source>
        <translation>keine Farbe hat einen Farbton: keine Harmonie zu beurteilen</translation>
    </message>
    <message>
        <source>exact %1</source>
        <translation>genau %1</translation>
    </message>
    <message>
        <source>%1, %2° off</source>
        <translation>%1, %2° Abweichung</translation>
    </message>
    <message>
        <source>close to %1 (%2° off)</source>
        <translation>fast %1 (%2° Abweichung)</translation>
    </message>
    <message>
        <source>no classic harmony (closest: %1, %2° off)</source>
        <translation>keine klassische Harmonie (am nächsten: %1, %2° Abweichung)</translation>
    </message>
    <message>
        <source>two colors: %1</source>
        <translation>zwei Farben: %1</translation>
    </message>
    <message>
        <source>color %1</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>%1; %2 set aside as near-neutral</source>
        <translation>%1; fast neutral, daher nicht gewertet: %2</translation>
    </message>
    <message>
        <source>indistinguishable</source>
        <translation>nicht unterscheidbar</translation>
    </message>
    <message>
        <source>nearly indistinguishable</source>
        <translation>kaum unterscheidbar</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>%1: #%2</source>
        <translation>%1: #%2</translation>
    </message>
    <message>
        <source>Check of the scheme</source>
        <translation>Prüfung des Schemas</translation>
    </message>
    <message>
        <source>Check of the scheme &quot;%1&quot;</source>
        <translation>Prüfung des Schemas „%1“</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1:1</source>
        <translation>%1:1</translation>
    </message>
    <message>
        <source>estimated from the screen color; a paint maker&apos;s measured LRV is the real figure</source>
        <translation>aus der Bildschirmfarbe geschätzt; maßgeblich ist der gemessene HBW des Farbherstellers</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>%1: hex %2</source>
        <translation>%1: hex %2</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>%1°, %2 %, %3 %</source>
        <translation>%1°, %2 %, %3 %</translation>
    </message>
    <message>
        <source>%1 in HSV: hue %2 degrees, saturation %3 percent, value %4 percent</source>
        <translation>%1 in HSV: Farbton %2 Grad, Sättigung %3 Prozent, Hellwert %4 Prozent</translation>
    </message>
    <message>
        <source>no hue, %1 %, %2 %</source>
        <translation>kein Farbton, %1 %, %2 %</translation>
    </message>
    <message>
        <source>%1 in HSV: no hue, saturation %2 percent, value %3 percent</source>
        <translation>%1 in HSV: kein Farbton, Sättigung %2 Prozent, Hellwert %3 Prozent</translation>
    </message>
    <message>
        <source>Oklch</source>
        <translation>Oklch</translation>
    </message>
    <message>
        <source>%1 in Oklch: lightness %2, chroma %3, no hue</source>
        <translation>%1 in Oklch: Helligkeit %2, Buntheit %3, kein Farbton</translation>
    </message>
    <message>
        <source>%1 in Oklch: lightness %2, chroma %3, hue %4 degrees</source>
        <translation>%1 in Oklch: Helligkeit %2, Buntheit %3, Farbton %4 Grad</translation>
    </message>
    <message>
        <source>CIELAB</source>
        <translation>CIELAB</translation>
    </message>
    <message>
        <source>L* %1, a* %2, b* %3</source>
        <translation>L* %1, a* %2, b* %3</translation>
    </message>
    <message>
        <source>%1 in CIELAB: L star %2, a star %3, b star %4</source>
        <translation>%1 in CIELAB: L-Stern %2, a-Stern %3, b-Stern %4</translation>
    </message>
    <message>
        <source>LRV (estimate)</source>
        <translation>HBW (geschätzt)</translation>
    </message>
    <message>
        <source>%1: estimated light reflectance value %2, from the screen color</source>
        <translation>%1: geschätzter HBW %2, aus der Bildschirmfarbe</translation>
    </message>
    <message>
        <source>ΔL*</source>
        <translation>ΔL*</translation>
    </message>
    <message>
        <source>Lightness difference of %1: %2</source>
        <translation>Helligkeitsunterschied von %1: %2</translation>
    </message>
    <message>
        <source>LRV difference</source>
        <translation>HBW-Differenz</translation>
    </message>
    <message>
        <source>LRV difference of %1: %2, %3</source>
        <translation>HBW-Differenz von %1: %2, %3</translation>
    </message>
    <message>
        <source>ΔE00</source>
        <translation>ΔE00</translation>
    </message>
    <message>
        <source>Color difference of %1: %2</source>
        <translation>Farbabstand von %1: %2</translation>
    </message>
    <message>
        <source>Color difference of %1: %2, %3</source>
        <translation>Farbabstand von %1: %2, %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>hard to tell apart with %1</source>
        <translation>bei %1 schwer zu unterscheiden</translation>
    </message>
    <message>
        <source>ΔE00 in color vision</source>
        <translation>ΔE00 bei Farbsehschwäche</translation>
    </message>
    <message>
        <source>Color difference of %1 with %2</source>
        <translation>Farbabstand von %1 bei Farbsehschwäche: %2</translation>
    </message>
    <message>
        <source>Color difference of %1 with %2; %3</source>
        <translation>Farbabstand von %1 bei Farbsehschwäche: %2; %3</translation>
    </message>
    <message>
        <source>Harmony, %1: %2</source>
        <translation>Harmonie, %1: %2</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>Harmonie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>%1: nearest name %2</source>
        <translation>%1: nächster Name %2</translation>
    </message>
    <message>
        <source>LRV (measured)</source>
        <translation>HBW (gemessen)</translation>
    </message>
    <message>
        <source>%1 measured (%2)</source>
        <translation>%1 gemessen (%2)</translation>
    </message>
    <message>
        <source>%1: light reflectance value %2, measured by the maker (%3)</source>
        <translation>%1: HBW %2, vom Hersteller gemessen (%3)</translation>
    </message>
    <message>
        <source>too low for text</source>
        <translation>zu gering für Text</translation>
    </message>
    <message>
        <source>normal vision</source>
        <translation>normales Sehen</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>not for text</source>
        <translation>nicht für Text</translation>
    </message>
    <message>
        <source>As text on each other (WCAG contrast: AA %1, AAA %2, large text %3)</source>
        <translation>Als Text aufeinander (WCAG-Kontrast: AA %1, AAA %2, große Schrift %3)</translation>
    </message>
    <message>
        <source>As adjacent surfaces (LRV difference %1)</source>
        <translation>Als angrenzende Flächen (HBW-Differenz %1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>stand apart: %1</source>
        <translation>heben sich ab: %1</translation>
    </message>
    <message>
        <source>too close: %1</source>
        <translation>zu ähnlich: %1</translation>
    </message>
    <message>
        <source>For color-blind eyes (ΔE00 ≥ %1 under %2)</source>
        <translation>Für farbenblinde Augen (ΔE00 ≥ %1 bei %2)</translation>
    </message>
    <message>
        <source>%1 (%2 %3)</source>
        <translation>%1 (%2 %3)</translation>
    </message>
    <message>
        <source>distinct</source>
        <translation>unterscheidbar</translation>
    </message>
    <message>
        <source>not distinct: %1</source>
        <translation>nicht unterscheidbar: %1</translation>
    </message>
    <message>
        <source>Harmony (within %1°)</source>
        <translation>Harmonie (auf %1° genau)</translation>
    </message>
    <message>
        <source>fewer than two colors have a hue: no harmony to judge</source>
        <translation>weniger als zwei Farben haben einen Farbton: keine Harmonie zu beurteilen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Text contrast</source>
        <translation>Textkontrast</translation>
    </message>
    <message>
        <source>Text contrast of %1: %2 to 1, %3</source>
        <translation>Textkontrast von %1: %2 zu 1, %3</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
</context>
<context>
    <name>tintara::ColorsFromPictureWindow</name>
    <message>
        <source>Chooses a picture to take three colors from</source>
        <translation>Wählt ein Bild, aus dem drei Farben genommen werden</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>The picture with a marker on each color taken: 1, 2 and 3 choose a marker, the arrow keys move it</source>
        <translation>Das Bild mit einer Markierung auf jeder genommenen Farbe: 1, 2 und 3 wählen eine Markierung, die Pfeiltasten verschieben sie</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Was zu tun ist</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Which of the picture&apos;s colors are taken: the largest, or the most vivid, muted, light or dark</source>
        <translation>Welche Farben des Bildes genommen werden: die größten oder die kräftigsten, gedämpftesten, hellsten oder dunkelsten</translation>
    </message>
    <message>
        <source>A white or black that holds the picture&apos;s border counts for little, as behind a product photographed on a plain background</source>
        <translation>Ein Weiß oder Schwarz am Rand des Bildes zählt wenig, wie hinter einem vor einfarbigem Hintergrund fotografierten Produkt</translation>
    </message>
    <message>
        <source>Top&apos;s color</source>
        <translation>Farbe von Oben</translation>
    </message>
    <message>
        <source>Left&apos;s color</source>
        <translation>Farbe von Links</translation>
    </message>
    <message>
        <source>Right&apos;s color</source>
        <translation>Farbe von Rechts</translation>
    </message>
    <message>
        <source>Puts the three colors into the main window&apos;s panels</source>
        <translation>Setzt die drei Farben in die Felder des Hauptfensters</translation>
    </message>
    <message>
        <source>Moods</source>
        <translation>Stimmungen</translation>
    </message>
    <message>
        <source>Colors from Picture</source>
        <translation>Farben aus Bild</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Bild öffnen …</translation>
    </message>
    <message>
        <source>Open a picture you like (a photograph, a fabric, a painting): Tintara finds its three main colors. Drag a marker to take another color.</source>
        <translation>Öffnen Sie ein Bild, das Ihnen gefällt (ein Foto, einen Stoff, ein Gemälde): Tintara findet seine drei Hauptfarben. Ziehen Sie eine Markierung, um eine andere Farbe zu nehmen.</translation>
    </message>
    <message>
        <source>Mood:</source>
        <translation>Stimmung:</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Wie gefunden</translation>
    </message>
    <message>
        <source>Vivid</source>
        <translation>Kräftig</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Gedämpft</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Count a plain white or black background less</source>
        <translation>Einfarbigen weißen oder schwarzen Hintergrund weniger zählen</translation>
    </message>
    <message>
        <source>Use Colors</source>
        <translation>Farben übernehmen</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp *.gif)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Colors from Picture - %1</source>
        <translation>Farben aus Bild – %1</translation>
    </message>
    <message>
        <source>No picture yet.</source>
        <translation>Noch kein Bild.</translation>
    </message>
    <message>
        <source>%1: %2 % of the picture, #%3</source>
        <translation>%1: %2 % des Bildes, #%3</translation>
    </message>
    <message>
        <source>The picture holds fewer than three colors.</source>
        <translation>Das Bild enthält weniger als drei Farben.</translation>
    </message>
    <message>
        <source>Top&apos;s swatch</source>
        <translation>Farbfeld von Oben</translation>
    </message>
    <message>
        <source>Left&apos;s swatch</source>
        <translation>Farbfeld von Links</translation>
    </message>
    <message>
        <source>Right&apos;s swatch</source>
        <translation>Farbfeld von Rechts</translation>
    </message>
</context>
<context>
    <name>tintara::CommandLine</name>
    <message>
        <source>%1 (see tintara --help)</source>
        <translation>%1 (siehe tintara --help)</translation>
    </message>
    <message>
        <source>Export every scheme of the library that has a name or a color other than black.</source>
        <translation>Jedes Schema der Bibliothek exportieren, das einen Namen oder eine andere Farbe als Schwarz hat.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>kann nicht in die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>give either --scheme N or --all</source>
        <translation>entweder --scheme N oder --all angeben</translation>
    </message>
    <message>
        <source>the scheme number must be 1 to %1, not &quot;%2&quot;</source>
        <translation>die Schemanummer muss zwischen 1 und %1 liegen, nicht „%2“</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kann %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kann nicht in die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>ignoring unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“ wird übergangen</translation>
    </message>
    <message>
        <source>ignoring unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“ wird übergangen</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>unknown pair &quot;%1&quot;: use top-left, top-right or left-right</source>
        <translation>unbekanntes Paar „%1“: top-left, top-right oder left-right verwenden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no contrast requirement: give PAIR=LEVEL, such as top-left=AA</source>
        <translation>„%1“ ist keine Kontrastanforderung: PAAR=STUFE angeben, etwa top-left=AA</translation>
    </message>
    <message>
        <source>unknown contrast level &quot;%1&quot;: use 3, AA or AAA</source>
        <translation>unbekannte Kontraststufe „%1“: 3, AA oder AAA verwenden</translation>
    </message>
    <message>
        <source>unknown requirement &quot;%1&quot;: use PAIR=LEVEL, lrv:PAIR or color-blind-safe</source>
        <translation>unbekannte Anforderung „%1“: PAAR=STUFE, lrv:PAAR oder color-blind-safe verwenden</translation>
    </message>
    <message>
        <source>%1: contrast %2, LRV difference %3</source>
        <translation>%1: Kontrast %2, HBW-Differenz %3</translation>
    </message>
    <message>
        <source>--%1 needs a color in hex, such as #FF8000, not &quot;%2&quot;</source>
        <translation>--%1 braucht eine Farbe in Hex, etwa #FF8000, nicht „%2“</translation>
    </message>
    <message>
        <source>--top, --left and --right leave no panel to suggest: give two at most</source>
        <translation>--top, --left und --right lassen kein Feld für Vorschläge frei: höchstens zwei angeben</translation>
    </message>
    <message>
        <source>unknown harmony &quot;%1&quot;: use any, monochromatic, analogous, complementary, split-complementary or triadic</source>
        <translation>unbekannte Harmonie „%1“: any, monochromatic, analogous, complementary, split-complementary oder triadic verwenden</translation>
    </message>
    <message>
        <source>unknown wheel &quot;%1&quot;: use color, artist or perceptual</source>
        <translation>unbekannter Farbkreis „%1“: color, artist oder perceptual verwenden</translation>
    </message>
    <message>
        <source>unknown mood &quot;%1&quot;: use any, muted, vivid, light or dark</source>
        <translation>unbekannte Stimmung „%1“: any, muted, vivid, light oder dark verwenden</translation>
    </message>
    <message>
        <source>the count must be 1 to %1, not &quot;%2&quot;</source>
        <translation>die Anzahl muss zwischen 1 und %1 liegen, nicht „%2“</translation>
    </message>
    <message>
        <source>the seed must be a whole number 0 to %1, not &quot;%2&quot;</source>
        <translation>der Startwert muss eine ganze Zahl von 0 bis %1 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>Tintara suggestions</source>
        <translation>Tintara-Vorschläge</translation>
    </message>
    <message>
        <source>Suggestion %1</source>
        <translation>Vorschlag %1</translation>
    </message>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>die Datei ist größer als 16 MiB</translation>
    </message>
    <message>
        <source>the file holds fewer than three colors</source>
        <translation>die Datei enthält weniger als drei Farben</translation>
    </message>
    <message>
        <source>%1: the contrast is %2, below %3</source>
        <translation>%1: der Kontrast ist %2, unter %3</translation>
    </message>
    <message>
        <source>%1: the LRV difference is %2, below %3</source>
        <translation>%1: die HBW-Differenz ist %2, unter %3</translation>
    </message>
    <message>
        <source>%1: not color-blind safe, the CIEDE2000 difference is %2 with %3, below %4</source>
        <translation>%1: nicht farbenblindsicher, der CIEDE2000-Abstand ist %2 bei %3, unter %4</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: use text or json</source>
        <translation>unbekanntes Format „%1“: text oder json verwenden</translation>
    </message>
    <message>
        <source>give one of --scheme N, --colors HEX,HEX,HEX or a palette file</source>
        <translation>eines von --scheme N, --colors HEX,HEX,HEX oder eine Palettendatei angeben</translation>
    </message>
    <message>
        <source>--colors needs three colors in hex separated by commas, such as #FFFFFF,#777777,#060606, not &quot;%1&quot;</source>
        <translation>--colors braucht drei Farben in Hex, durch Kommas getrennt, etwa #FFFFFF,#777777,#060606, nicht „%1“</translation>
    </message>
    <message>
        <source>Keep Top at the color HEX (--suggest).</source>
        <translation>Oben auf der Farbe HEX halten (--suggest).</translation>
    </message>
    <message>
        <source>Keep Left at the color HEX (--suggest).</source>
        <translation>Links auf der Farbe HEX halten (--suggest).</translation>
    </message>
    <message>
        <source>Keep Right at the color HEX (--suggest).</source>
        <translation>Rechts auf der Farbe HEX halten (--suggest).</translation>
    </message>
    <message>
        <source>Suggest this harmony: any, monochromatic, analogous, complementary, split-complementary or triadic.</source>
        <translation>Diese Harmonie vorschlagen: any, monochromatic, analogous, complementary, split-complementary oder triadic.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>The wheel the harmony is judged on: color, artist or perceptual.</source>
        <translation>Der Farbkreis, auf dem die Harmonie beurteilt wird: color, artist oder perceptual.</translation>
    </message>
    <message>
        <source>Require the contrast LEVEL (3, AA or AAA) for PAIR (top-left, top-right or left-right); may be repeated.</source>
        <translation>Den Kontrast LEVEL (3, AA oder AAA) für PAIR verlangen (top-left, top-right oder left-right); wiederholbar.</translation>
    </message>
    <message>
        <source>Require an LRV difference of 30 for PAIR; may be repeated.</source>
        <translation>Eine HBW-Differenz von 30 für PAIR verlangen; wiederholbar.</translation>
    </message>
    <message>
        <source>Require every pair to stay apart under each color-vision deficiency.</source>
        <translation>Verlangen, dass jedes Paar bei jeder Farbsehschwäche unterscheidbar bleibt.</translation>
    </message>
    <message>
        <source>Suggest at most N schemes, 1 to 12.</source>
        <translation>Höchstens N Schemata vorschlagen, 1 bis 12.</translation>
    </message>
    <message>
        <source>The same seed N gives the same suggestions; without it each run gives others.</source>
        <translation>Derselbe Startwert N ergibt dieselben Vorschläge; ohne ihn bringt jeder Aufruf andere.</translation>
    </message>
    <message>
        <source>Check a scheme: --scheme N, --colors HEX,HEX,HEX or the first three colors of a palette FILE.</source>
        <translation>Ein Schema prüfen: --scheme N, --colors HEX,HEX,HEX oder die ersten drei Farben einer Palettendatei FILE.</translation>
    </message>
    <message>
        <source>Fail the check unless REQUIREMENT holds: PAIR=LEVEL, lrv:PAIR or color-blind-safe; may be repeated.</source>
        <translation>Die Prüfung scheitern lassen, wenn REQUIREMENT nicht erfüllt ist: PAIR=LEVEL, lrv:PAIR oder color-blind-safe; wiederholbar.</translation>
    </message>
    <message>
        <source>REQUIREMENT</source>
        <translation>ANFORDERUNG</translation>
    </message>
    <message>
        <source>The palette file --check checks.</source>
        <translation>Die Palettendatei, die --check prüft.</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 gehört zu %2</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <translation>%1 passt nicht zu %2</translation>
    </message>
    <message>
        <source>Tintara cannot open its windows: %1</source>
        <translation>Tintara kann seine Fenster nicht öffnen: %1</translation>
    </message>
    <message>
        <source>unknown mood &quot;%1&quot;: use as-found, vivid, muted, light or dark</source>
        <translation>unbekannte Stimmung „%1“: as-found, vivid, muted, light oder dark angeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds fewer than three colors</source>
        <translation>„%1“ enthält weniger als drei Farben</translation>
    </message>
    <message>
        <source>Suggest colors of a mood: any, muted, vivid, light or dark; with --colors-from, take the colors of a mood: as-found (the largest surfaces), vivid, muted, light or dark.</source>
        <translation>Farben einer Stimmung vorschlagen: any, muted, vivid, light oder dark; mit --colors-from die Farben einer Stimmung nehmen: as-found (die größten Flächen), vivid, muted, light oder dark.</translation>
    </message>
    <message>
        <source>Print the three colors of a PICTURE (JPEG, PNG, WebP, TIFF, BMP or GIF) and the share of the picture each stands for, the largest first, as Top, Left and Right take them.</source>
        <translation>Die drei Farben eines BILDes (JPEG, PNG, WebP, TIFF, BMP oder GIF) ausgeben, mit dem Anteil am Bild, für den jede steht, die größte zuerst, wie Oben, Links und Rechts sie übernehmen.</translation>
    </message>
    <message>
        <source>PICTURE</source>
        <translation>BILD</translation>
    </message>
    <message>
        <source>Count a white or black background in full (--colors-from); otherwise it counts for little.</source>
        <translation>Einen weißen oder schwarzen Hintergrund voll zählen (--colors-from); sonst zählt er wenig.</translation>
    </message>
    <message>
        <source>the library holds no scheme with a name or a color other than black: nothing is exported</source>
        <translation>die Bibliothek enthält kein Schema mit einem Namen oder einer anderen Farbe als Schwarz: nichts wird exportiert</translation>
    </message>
    <message numerus="yes">
        <source>names shortened to fit the line a palette reader takes, each ending in &quot;…&quot;: %n</source>
        <translation>
            <numerusform>gekürzte Namen, damit jede Zeile in den Zeilenpuffer eines Palettenlesers passt, jeder endet auf „…“: %n</numerusform>
            <numerusform>gekürzte Namen, damit jede Zeile in den Zeilenpuffer eines Palettenlesers passt, jeder endet auf „…“: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Print in FORMAT: text, css, tokens, tokens-hex or gpl with --suggest and --colors-from; text or json with --check.</source>
        <translation>Im FORMAT ausgeben: text, css, tokens, tokens-hex oder gpl mit --suggest und --colors-from; text oder json mit --check.</translation>
    </message>
    <message>
        <source>give one of --scheme N or --colors HEX,HEX,HEX</source>
        <translation>--scheme N oder --colors HEX,HEX,HEX angeben</translation>
    </message>
    <message>
        <source>a PNG picture is binary and is not written to a terminal: give --output FILE or redirect standard output</source>
        <translation>ein PNG-Bild ist binär und wird nicht in ein Terminal geschrieben: --output DATEI angeben oder die Standardausgabe umleiten</translation>
    </message>
    <message>
        <source>the marks hold no stroke: the photo is written as it is</source>
        <translation>die Markierungen enthalten keinen Strich: das Foto wird unverändert geschrieben</translation>
    </message>
    <message>
        <source>Write a room PHOTO recolored with a scheme (--scheme N or --colors), its light and shade kept, as a PNG picture of the photo&apos;s size.</source>
        <translation>Ein FOTO eines Raums mit einem Schema (--scheme N oder --colors) umgefärbt, mit seinem Licht und Schatten, als PNG-Bild in der Größe des Fotos schreiben.</translation>
    </message>
    <message>
        <source>PHOTO</source>
        <translation>FOTO</translation>
    </message>
    <message>
        <source>MARKS</source>
        <translation>MARKEN</translation>
    </message>
    <message>
        <source>--render-room needs --marks MARKS, a picture of the strokes</source>
        <translation>--render-room braucht --marks MARKEN, ein Bild der Striche</translation>
    </message>
    <message>
        <source>unknown vision &quot;%1&quot;: use normal, protanopia, deuteranopia, tritanopia or achromatopsia</source>
        <translation>unbekanntes Sehen „%1“: normal, protanopia, deuteranopia, tritanopia oder achromatopsia angeben</translation>
    </message>
    <message>
        <source>unknown light &quot;%1&quot;: use daylight, warm or cool-daylight</source>
        <translation>unbekanntes Licht „%1“: daylight, warm oder cool-daylight angeben</translation>
    </message>
    <message>
        <source>Show the room as seen with a color-vision deficiency (--render-room): normal, protanopia, deuteranopia, tritanopia or achromatopsia.</source>
        <translation>Den Raum so zeigen, wie er mit einer Farbsehschwäche gesehen wird (--render-room): normal, protanopia, deuteranopia, tritanopia oder achromatopsia.</translation>
    </message>
    <message>
        <source>Show the room under a light (--render-room): daylight, warm or cool-daylight.</source>
        <translation>Den Raum unter einem Licht zeigen (--render-room): daylight, warm oder cool-daylight.</translation>
    </message>
    <message>
        <source>The strokes that mark the photo&apos;s surfaces for --render-room: a picture in which pure red marks Top, green Left, blue Right, any other opaque color what is kept, and transparency nothing.</source>
        <translation>Die Striche, die die Flächen des Fotos für --render-room markieren: ein Bild, in dem reines Rot Oben markiert, Grün Links, Blau Rechts, jede andere deckende Farbe das Beibehaltene und Transparenz nichts.</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: use one of %2</source>
        <translation>unbekanntes Format „%1“: eines von %2 verwenden</translation>
    </message>
    <message>
        <source>%1 files are binary and are not written to a terminal: give --output FILE or redirect standard output</source>
        <translation>%1-Dateien sind binär und werden nicht auf ein Terminal geschrieben: --output DATEI angeben oder die Standardausgabe umleiten</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: use one of text, %2</source>
        <translation>unbekanntes Format „%1“: eines von text, %2 verwenden</translation>
    </message>
    <message>
        <source>Tintara reads colors from these files: %1</source>
        <translation>Tintara liest Farben aus diesen Dateien: %1</translation>
    </message>
    <message>
        <source>Export in FORMAT: %1.</source>
        <translation>Im FORMAT exportieren: %1.</translation>
    </message>
    <message>
        <source>Write the export to FILE instead of standard output (&quot;-&quot; is standard output). Binary formats (%1) are not written to a terminal.</source>
        <translation>Den Export in DATEI statt in die Standardausgabe schreiben („-“ ist die Standardausgabe). Binäre Formate (%1) werden nicht auf ein Terminal geschrieben.</translation>
    </message>
    <message>
        <source>--import needs --scheme N, the scheme it goes into</source>
        <translation>--import braucht --scheme N, das Schema, in das die Farben kommen</translation>
    </message>
    <message>
        <source>--import needs a file name</source>
        <translation>--import braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>another Tintara uses the preferences folder %1 but does not answer; try again in a moment</source>
        <translation>ein anderes Tintara verwendet den Einstellungsordner %1, antwortet aber nicht; versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <source>Put the first three colors of a palette FILE (or the scheme of a file Tintara exported, with its name and notes) into scheme N of the library (--scheme N), as Import Colors and Save Scheme do; a running Tintara does it in its window.</source>
        <translation>Die ersten drei Farben einer Palettendatei DATEI (oder das Schema einer von Tintara exportierten Datei, mit Namen und Notizen) in Schema N der Bibliothek legen (--scheme N), wie es „Farben importieren“ und „Schema sichern“ tun; ein laufendes Tintara tut es in seinem Fenster.</translation>
    </message>
    <message>
        <source>%1 holds more than Tintara keeps and no copy of it could be made (%2): it is left as it is</source>
        <translation>%1 enthält mehr, als Tintara aufbewahrt, und es ließ sich keine Kopie davon anlegen (%2): die Datei bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>%1 held more than Tintara keeps; it is kept as it was in %2</source>
        <translation>%1 enthielt mehr, als Tintara aufbewahrt; eine Kopie im alten Zustand liegt in %2</translation>
    </message>
    <message>
        <source>%1 holds more than Tintara could take over and is kept where it is</source>
        <translation>%1 enthält mehr, als Tintara übernehmen konnte, und bleibt, wo es ist</translation>
    </message>
    <message>
        <source>cannot import %1: %2</source>
        <translation>kann %1 nicht importieren: %2</translation>
    </message>
    <message>
        <source>%1 holds no color Tintara can take</source>
        <translation>%1 enthält keine Farbe, die Tintara übernehmen kann</translation>
    </message>
    <message>
        <source>a scheme card shows one scheme: give --scheme N</source>
        <translation>eine Schemakarte zeigt ein einziges Schema: --scheme N angeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a photo, not a picture of marks: give the strokes, drawn in pure red, green, blue and another color on a transparent picture (the window&apos;s Save Marks... writes one)</source>
        <translation>„%1“ ist ein Foto, kein Bild von Markierungen: Geben Sie die Striche an, in reinem Rot, Grün, Blau und einer weiteren Farbe auf ein transparentes Bild gezeichnet (Markierungen sichern … im Fenster schreibt eines)</translation>
    </message>
    <message>
        <source>the marks (%1 x %2) are of another shape than the photo (%3 x %4): they are stretched to it</source>
        <translation>die Markierungen (%1 x %2) haben eine andere Form als das Foto (%3 x %4): sie werden darauf gestreckt</translation>
    </message>
    <message>
        <source>give either --scheme N or --colors HEX,HEX,HEX</source>
        <translation>entweder --scheme N oder --colors HEX,HEX,HEX angeben</translation>
    </message>
    <message>
        <source>Tintara designs schemes of three colors. Without opening a window, --export writes schemes of your library to a palette file, --suggest suggests schemes that meet requirements, --check checks a scheme&apos;s colors, --colors-from takes them from a picture, --import puts a palette file&apos;s colors into a scheme of the library and --scales makes each color a scale of tints and shades.</source>
        <translation>Tintara entwirft Schemata aus drei Farben. Ohne ein Fenster zu öffnen, schreibt --export Schemata Ihrer Bibliothek in eine Palettendatei, --suggest schlägt Schemata vor, die Anforderungen erfüllen, --check prüft die Farben eines Schemas, --colors-from nimmt sie aus einem Bild, --import legt die Farben einer Palettendatei in ein Schema der Bibliothek und --scales macht aus jeder Farbe eine Skala von Aufhellungen und Abdunklungen.</translation>
    </message>
    <message>
        <source>Export, check, make the scales of or import into scheme N of the library, 1 to 28.</source>
        <translation>Schema N der Bibliothek exportieren, prüfen, seine Skalen bilden oder in dieses Schema importieren, 1 bis 28.</translation>
    </message>
    <message>
        <source>Check the colors of Top, Left and Right, in hex, or make their scales.</source>
        <translation>Die Farben von Oben, Links und Rechts prüfen oder ihre Skalen bilden, in Hex.</translation>
    </message>
    <message>
        <source>Print the color scales of a scheme (--scheme N or --colors): Top, Left, Right and a neutral scale, each of eleven steps, 50 to 950, whose contrast against the background is fixed; in FORMAT (--format text, gpl, ase, css, tokens, tokens-hex, hex, scss, tailwind-js or tailwind-css).</source>
        <translation>Die Farbskalen eines Schemas ausgeben (--scheme N oder --colors): Oben, Links, Rechts und eine neutrale Skala, jede aus elf Stufen, 50 bis 950, deren Kontrast zum Hintergrund festliegt; im FORMAT (--format text, gpl, ase, css, tokens, tokens-hex, hex, scss, tailwind-js oder tailwind-css).</translation>
    </message>
    <message>
        <source>The background the scales&apos; contrasts are measured against (--scales); white when not given. On a dark one, 50 is the darkest step.</source>
        <translation>Der Hintergrund, an dem die Kontraste der Skalen gemessen werden (--scales); ohne Angabe Weiß. Auf einem dunklen ist 50 die dunkelste Stufe.</translation>
    </message>
    <message>
        <source>give only one of --export, --suggest, --check, --colors-from, --render-room, --import and --scales</source>
        <translation>nur eines von --export, --suggest, --check, --colors-from, --render-room, --import und --scales angeben</translation>
    </message>
    <message>
        <source>give --export FORMAT, --suggest, --check, --colors-from PICTURE, --render-room PHOTO, --import FILE or --scales</source>
        <translation>--export FORMAT, --suggest, --check, --colors-from BILD, --render-room FOTO, --import DATEI oder --scales angeben</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>%1&apos;s own color</source>
        <translation>eigene Farbe von %1</translation>
    </message>
    <message>
        <source>cannot reach %1</source>
        <translation>erreicht %1 nicht</translation>
    </message>
    <message>
        <source>moved to keep the order, short of %1</source>
        <translation>für die Reihenfolge verschoben, unter %1</translation>
    </message>
    <message>
        <source>Color scales of %1 on %2</source>
        <translation>Farbskalen von %1 auf %2</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; for --scales: use one of %2</source>
        <translation>unbekanntes Format „%1“ für --scales: eines von %2 verwenden</translation>
    </message>
    <message>
        <source>--background needs a color in hex, such as #FFFFFF, not &quot;%1&quot;</source>
        <translation>--background braucht eine Farbe in Hex, etwa #FFFFFF, nicht „%1“</translation>
    </message>
    <message>
        <source>%1 %2 cannot reach %3 against #%4: the farthest color, #%5, has %6</source>
        <translation>%1 %2 kann %3 gegen #%4 nicht erreichen: die fernste Farbe, #%5, hat %6</translation>
    </message>
    <message>
        <source>the preferences folder %1 is held by Tintara on another computer, %2; if Tintara no longer runs there, remove %3 and try again</source>
        <translation>den Einstellungsordner %1 hält Tintara auf einem anderen Computer, %2; wenn Tintara dort nicht mehr läuft, löschen Sie %3 und versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>Suggest schemes that keep the colors given and meet every requirement, best first: the closest fit to the harmony asked, then the colors nearest to those given. A panel not given is free and, having no color of its own, is ranked by its closeness to mid gray (#808080). One within CIEDE2000 8 of a better one on every free panel, or with Left and Right swapped, is left out.</source>
        <translation>Schemata vorschlagen, die die angegebenen Farben behalten und jede Anforderung erfüllen, die besten zuerst: zuerst die beste Übereinstimmung mit der verlangten Harmonie, dann die Farben, die den angegebenen am nächsten liegen. Ein nicht angegebenes Feld ist frei und wird, da es keine eigene Farbe hat, nach seiner Nähe zu mittlerem Grau (#808080) gereiht. Ein Vorschlag, der auf jedem freien Feld, oder mit Links und Rechts vertauscht, innerhalb von CIEDE2000 8 eines besseren liegt, entfällt.</translation>
    </message>
</context>
<context>
    <name>tintara::ContrastGridModel</name>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>AA large</source>
        <translation>AA groß</translation>
    </message>
    <message>
        <source>Fails</source>
        <translation>Nicht erfüllt</translation>
    </message>
    <message>
        <source>%1 %2 with %3 %4: %5, %6</source>
        <translation>%1 %2 mit %3 %4: %5, %6</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>tintara::Guide</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>A page for each window of the Scheme menu</source>
        <translation>Eine Seite für jedes Fenster des Menüs „Schema“</translation>
    </message>
    <message>
        <source>Guide page</source>
        <translation>Seite der Anleitung</translation>
    </message>
    <message>
        <source>What the window is for, its controls and its command on the command line</source>
        <translation>Wozu das Fenster dient, seine Bedienelemente und sein Befehl auf der Kommandozeile</translation>
    </message>
    <message>
        <source>Guide page vertical scroll bar</source>
        <translation>Senkrechte Bildlaufleiste der Seite der Anleitung</translation>
    </message>
    <message>
        <source>Guide page horizontal scroll bar</source>
        <translation>Waagrechte Bildlaufleiste der Seite der Anleitung</translation>
    </message>
    <message>
        <source>Pages vertical scroll bar</source>
        <translation>Senkrechte Bildlaufleiste der Seiten</translation>
    </message>
    <message>
        <source>Pages horizontal scroll bar</source>
        <translation>Waagrechte Bildlaufleiste der Seiten</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Shows the scheme as it will be used: in a room, on a web page or as a strip at the working proportions of 60, 30 and 10 %, under daylight, warm or cool light, and as four kinds of color vision see it.</source>
        <translation>Zeigt das Schema so, wie es verwendet wird: in einem Raum, auf einer Webseite oder als Streifen in den Arbeitsanteilen 60, 30 und 10 %, bei Tageslicht, warmem oder kühlem Licht, und wie vier Arten des Farbensehens es sehen.</translation>
    </message>
    <message>
        <source>View, Vision and Light choose what the drawing shows. The six arrangements put the three colors in every possible place; a click puts one in the main window. The check gives each pair&apos;s contrast, LRV difference and CIEDE2000, the harmony and each color&apos;s name; Copy Report copies it. The color history keeps the colors you had.</source>
        <translation>Ansicht, Sehweise und Licht wählen, was die Zeichnung zeigt. Die sechs Anordnungen setzen die drei Farben an jeden möglichen Platz; ein Klick übernimmt eine ins Hauptfenster. Die Prüfung nennt für jedes Paar Kontrast, HBW-Differenz und CIEDE2000, dazu die Harmonie und den Namen jeder Farbe; „Bericht kopieren“ kopiert sie. Der Verlauf der Farben bewahrt die Farben, die Sie hatten.</translation>
    </message>
    <message>
        <source>prints the same check; --require makes it fail when a requirement does not hold.</source>
        <translation>gibt dieselbe Prüfung aus; mit --require schlägt sie fehl, wenn eine Anforderung nicht erfüllt ist.</translation>
    </message>
    <message>
        <source>Suggest Schemes</source>
        <translation>Schemata vorschlagen</translation>
    </message>
    <message>
        <source>Finds schemes that keep the colors you lock and meet every requirement you set, best first: the closest fit to the harmony asked, then the new colors nearest to the ones you had.</source>
        <translation>Findet Schemata, die die gesperrten Farben behalten und jede gesetzte Anforderung erfüllen, die besten zuerst: zuerst die beste Übereinstimmung mit der verlangten Harmonie, dann die neuen Farben, die Ihren bisherigen am nächsten liegen.</translation>
    </message>
    <message>
        <source>Keep locks Top, Left or Right. Harmony, Wheel and Mood choose how the colors go together and how light and strong they are; each pair takes a contrast level and an LRV difference of 30; Distinct for color-blind eyes keeps every pair apart under each color-vision deficiency. Each card shows the three colors, each pair&apos;s contrast and least ΔE00, and whether color-blind eyes tell them apart. A click puts a card in the main window, a drag takes its colors to another program, More or the space bar draws another board. When nothing can meet the requirements, the window says why.</source>
        <translation>„Behalten“ sperrt Oben, Links oder Rechts. Harmonie, Farbkreis und Stimmung wählen, wie die Farben zusammengehen und wie hell und kräftig sie sind; jedes Paar erhält eine Kontraststufe und eine HBW-Differenz von 30; „Unterscheidbar für farbenblinde Augen“ hält jedes Paar bei jeder Farbsehschwäche auseinander. Jede Karte zeigt die drei Farben, den Kontrast und das kleinste ΔE00 jedes Paars und ob farbenblinde Augen sie unterscheiden. Ein Klick übernimmt eine Karte ins Hauptfenster, Ziehen bringt ihre Farben in ein anderes Programm, „Mehr“ oder die Leertaste zeigt weitere Vorschläge. Kann nichts die Anforderungen erfüllen, sagt das Fenster, warum.</translation>
    </message>
    <message>
        <source>prints the suggestions, one a line. A panel not given is free and, having no color of its own, is ranked by its closeness to mid gray.</source>
        <translation>gibt die Vorschläge aus, einen je Zeile. Ein nicht angegebenes Feld ist frei und wird, da es keine eigene Farbe hat, nach seiner Nähe zu mittlerem Grau gereiht.</translation>
    </message>
    <message>
        <source>Import Colors</source>
        <translation>Farben importieren</translation>
    </message>
    <message>
        <source>Takes three colors of a palette file (GIMP, Adobe, CSS, design tokens, LibreOffice and others) into Top, Left and Right.</source>
        <translation>Übernimmt drei Farben einer Palettendatei (GIMP, Adobe, CSS, Design-Tokens, LibreOffice und andere) in Oben, Links und Rechts.</translation>
    </message>
    <message>
        <source>After the file dialog, a palette of more than three colors is listed with each color&apos;s swatch, name and hex value: tick three. The first ticked goes to Top, the second to Left, the third to Right.</source>
        <translation>Nach dem Dateidialog wird eine Palette mit mehr als drei Farben aufgelistet, jede Farbe mit Farbfeld, Name und Hexwert: Kreuzen Sie drei an. Die erste angekreuzte kommt nach Oben, die zweite nach Links, die dritte nach Rechts.</translation>
    </message>
    <message>
        <source>puts the file&apos;s first three colors into scheme 5 of the library.</source>
        <translation>legt die ersten drei Farben der Datei in Schema 5 der Bibliothek.</translation>
    </message>
    <message>
        <source>Colors from Picture</source>
        <translation>Farben aus Bild</translation>
    </message>
    <message>
        <source>Takes three colors from a picture: a photo of a room, a fabric, a painting.</source>
        <translation>Übernimmt drei Farben aus einem Bild: dem Foto eines Raums, eines Stoffs, eines Gemäldes.</translation>
    </message>
    <message>
        <source>Open Picture... (or a picture dropped on the window) shows it with three markers on its colors; drag a marker to take another color. Mood chooses which colors are taken: as found, vivid, muted, light or dark. The swatches give each color&apos;s share of the picture; Use Colors puts them in the main window.</source>
        <translation>„Bild öffnen …“ (oder ein auf das Fenster gezogenes Bild) zeigt es mit drei Markern auf seinen Farben; ziehen Sie einen Marker, um eine andere Farbe zu nehmen. Die Stimmung wählt, welche Farben genommen werden: wie vorgefunden, kräftig, gedämpft, hell oder dunkel. Die Farbfelder nennen den Anteil jeder Farbe am Bild; „Farben übernehmen“ setzt sie ins Hauptfenster.</translation>
    </message>
    <message>
        <source>prints the three colors and their shares.</source>
        <translation>gibt die drei Farben und ihre Anteile aus.</translation>
    </message>
    <message>
        <source>Fan Decks</source>
        <translation>Farbfächer</translation>
    </message>
    <message>
        <source>Keeps the fan decks of the paint makers you use, so that the check shows each color&apos;s nearest paint and the maker&apos;s measured LRV of a color that is one of its paints.</source>
        <translation>Bewahrt die Farbfächer der Farbenhersteller, die Sie verwenden, damit die Prüfung zu jeder Farbe den nächsten Farbton zeigt und den gemessenen HBW des Herstellers für eine Farbe, die einer seiner Farbtöne ist.</translation>
    </message>
    <message>
        <source>Import... reads a CSV with columns name, hex and LRV, a GIMP palette or an Adobe swatch exchange file; Remove takes away the deck chosen in the list.</source>
        <translation>„Importieren …“ liest eine CSV-Datei mit den Spalten Name, Hex und HBW, eine GIMP-Palette oder eine Adobe-Swatch-Exchange-Datei; „Entfernen“ nimmt den in der Liste gewählten Fächer heraus.</translation>
    </message>
    <message>
        <source>uses the fan decks imported here.</source>
        <translation>verwendet die hier importierten Farbfächer.</translation>
    </message>
    <message>
        <source>Room Photo</source>
        <translation>Raumfoto</translation>
    </message>
    <message>
        <source>Paints the scheme on a photo of your own room in the preview&apos;s Photo view, its light and shade kept.</source>
        <translation>Malt das Schema auf ein Foto Ihres eigenen Raums in der Ansicht „Foto“ der Vorschau, Licht und Schatten bleiben erhalten.</translation>
    </message>
    <message>
        <source>Draw a few strokes on the surfaces with the Top, Left and Right brushes, and on what stays as it is with Keep; Brush size sets their width. Undo Stroke and Clear Marks take strokes back; Save Marks... and Load Marks... keep them for another time.</source>
        <translation>Ziehen Sie ein paar Striche auf die Flächen mit den Pinseln Oben, Links und Rechts und auf das, was bleibt, wie es ist, mit „Behalten“; die Pinselgröße bestimmt ihre Breite. „Strich zurücknehmen“ und „Striche löschen“ nehmen Striche zurück; „Markierungen sichern …“ und „Markierungen laden …“ bewahren sie für ein andermal.</translation>
    </message>
    <message>
        <source>writes the painted photo.</source>
        <translation>schreibt das bemalte Foto.</translation>
    </message>
    <message>
        <source>Export Scheme</source>
        <translation>Schema exportieren</translation>
    </message>
    <message>
        <source>Writes the scheme to a palette file for other programs: GIMP, Inkscape, Adobe, LibreOffice, Krita, CSS, SCSS, Tailwind, design tokens or an SVG swatch sheet.</source>
        <translation>Schreibt das Schema in eine Palettendatei für andere Programme: GIMP, Inkscape, Adobe, LibreOffice, Krita, CSS, SCSS, Tailwind, Design-Tokens oder ein SVG-Farbmusterblatt.</translation>
    </message>
    <message>
        <source>Type a file name: a suffix Tintara knows (brand.css) chooses its format, any other gets the suffix of the file type chosen. The last file type and folder are kept for the next export.</source>
        <translation>Geben Sie einen Dateinamen ein: Eine Endung, die Tintara kennt (brand.css), wählt ihr Format, jede andere erhält die Endung des gewählten Dateityps. Der letzte Dateityp und Ordner bleiben für den nächsten Export.</translation>
    </message>
    <message>
        <source>writes the same file.</source>
        <translation>schreibt dieselbe Datei.</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Bibliothek exportieren</translation>
    </message>
    <message>
        <source>Writes every scheme of the library that has a name or a color other than black to one palette file.</source>
        <translation>Schreibt jedes Schema der Bibliothek, das einen Namen oder eine andere Farbe als Schwarz hat, in eine Palettendatei.</translation>
    </message>
    <message>
        <source>The same file dialog as Export Scheme, with the same file types.</source>
        <translation>Derselbe Dateidialog wie bei „Schema exportieren“, mit denselben Dateitypen.</translation>
    </message>
    <message>
        <source>What it is for</source>
        <translation>Wozu es dient</translation>
    </message>
    <message>
        <source>Its controls</source>
        <translation>Seine Bedienelemente</translation>
    </message>
    <message>
        <source>On the command line</source>
        <translation>Auf der Kommandozeile</translation>
    </message>
    <message>
        <source>Tintara Guide</source>
        <translation>Tintara-Anleitung</translation>
    </message>
    <message>
        <source>Color Scales</source>
        <translation>Farbskalen</translation>
    </message>
    <message>
        <source>Makes each color of the scheme a scale of eleven tints and shades, 50 to 950 as design systems name them, whose contrasts against the background are fixed, so that text of 700 on 50 passes AA whatever the hue; a fourth scale is gray tinted with Top&apos;s hue.</source>
        <translation>Macht jede Farbe des Schemas zu einer Skala aus elf Aufhellungen und Abdunklungen, 50 bis 950, wie Designsysteme sie nennen, deren Kontraste zum Hintergrund festliegen, sodass Text in 700 auf 50 bei jedem Farbton AA besteht; eine vierte Skala ist ein mit dem Farbton von Oben getöntes Grau.</translation>
    </message>
    <message>
        <source>Background chooses what the contrasts are measured against: white, dark, black, a panel&apos;s color or any hex. Each swatch shows its hex and contrast, the panel&apos;s own color framed; a click or Ctrl+C copies the hex, a drag takes the color. The grid judges every step of a scale against its own steps or the neutral scale&apos;s: AAA, AA, AA large or fails. Export Scheme writes the scales with the scheme.</source>
        <translation>Hintergrund wählt, woran die Kontraste gemessen werden: Weiß, Dunkel, Schwarz, die Farbe eines Feldes oder ein beliebiger Hex-Wert. Jedes Farbfeld zeigt seinen Hex-Wert und Kontrast, die eigene Farbe des Feldes gerahmt; ein Klick oder Strg+C kopiert den Hex-Wert, Ziehen nimmt die Farbe mit. Das Raster beurteilt jede Stufe einer Skala gegen die eigenen Stufen oder die der neutralen Skala: AAA, AA, AA groß oder ungenügend. Schema exportieren schreibt die Skalen mit dem Schema.</translation>
    </message>
    <message>
        <source>writes the four scales as CSS custom properties; --background measures them against another color.</source>
        <translation>schreibt die vier Skalen als benutzerdefinierte CSS-Eigenschaften; --background misst sie an einer anderen Farbe.</translation>
    </message>
</context>
<context>
    <name>tintara::Help</name>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>How to use Tintara. Print Help prints this text, your edits included.</source>
        <translation>So benutzen Sie Tintara. „Hilfe drucken“ druckt diesen Text samt Ihren Änderungen.</translation>
    </message>
    <message>
        <source>Help text vertical scroll bar</source>
        <translation>Senkrechte Bildlaufleiste des Hilfetexts</translation>
    </message>
    <message>
        <source>Help text horizontal scroll bar</source>
        <translation>Waagrechte Bildlaufleiste des Hilfetexts</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>tintara::HexOutTip</name>
    <message>
        <source>Nearest name: %1</source>
        <translation>Nächster Name: %1</translation>
    </message>
</context>
<context>
    <name>tintara::MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Hilfe drucken</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>A&amp;usschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Left with Top (Manual), CW (Automatic)</source>
        <translation>Links mit Oben (manuell), im Uhrzeigersinn (automatisch)</translation>
    </message>
    <message>
        <source>Right with Top (Manual), CCW (Automatic)</source>
        <translation>Rechts mit Oben (manuell), gegen den Uhrzeigersinn (automatisch)</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Vorschau zeigen</translation>
    </message>
    <message>
        <source>Copy Scheme</source>
        <translation>Schema kopieren</translation>
    </message>
    <message>
        <source>Import Colors...</source>
        <translation>Farben importieren …</translation>
    </message>
    <message>
        <source>Export Scheme...</source>
        <translation>Schema exportieren …</translation>
    </message>
    <message>
        <source>Export Library...</source>
        <translation>Bibliothek exportieren …</translation>
    </message>
    <message>
        <source>Previous Colors</source>
        <translation>Vorige Farben</translation>
    </message>
    <message>
        <source>Next Colors</source>
        <translation>Nächste Farben</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Tintara Help</source>
        <translation>Tintara-Hilfe</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Hilfe zeigen</translation>
    </message>
    <message>
        <source>Internet References</source>
        <translation>Quellen im Internet</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Über …</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Suggest Schemes...</source>
        <translation>Schemata vorschlagen...</translation>
    </message>
    <message>
        <source>Automatic Mode Wheel</source>
        <translation>Farbkreis für Automatisch</translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation>Farbkreis</translation>
    </message>
    <message>
        <source>Artist&apos;s Wheel</source>
        <translation>Malerfarbkreis</translation>
    </message>
    <message>
        <source>Perceptual Wheel</source>
        <translation>Wahrnehmungsfarbkreis</translation>
    </message>
    <message>
        <source>Colors from Picture...</source>
        <translation>Farben aus Bild …</translation>
    </message>
    <message>
        <source>Open Room Photo...</source>
        <translation>Raumfoto öffnen …</translation>
    </message>
    <message>
        <source>Import Fan Deck...</source>
        <translation>Farbfächer importieren …</translation>
    </message>
    <message>
        <source>Paste Colors</source>
        <translation>Farben einfügen</translation>
    </message>
    <message>
        <source>Color Scales...</source>
        <translation>Farbskalen …</translation>
    </message>
    <message>
        <source>Tintara Guide</source>
        <translation>Tintara-Anleitung</translation>
    </message>
</context>
<context>
    <name>tintara::Modules</name>
    <message>
        <source>%1 belongs to another build of Tintara (%2, this one is %3); install Tintara again</source>
        <translation>%1 gehört zu einem anderen Build von Tintara (%2, dieses ist %3); installieren Sie Tintara neu</translation>
    </message>
    <message>
        <source>an unknown one</source>
        <translation>einem unbekannten</translation>
    </message>
</context>
<context>
    <name>tintara::Picture</name>
    <message>
        <source>Tintara cannot read pictures: %1.</source>
        <translation>Tintara kann keine Bilder lesen: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation>„%1“ ist ein Ordner, kein Bild.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty.</source>
        <translation>„%1“ ist leer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or cut off: the picture ends before its last part.</source>
        <translation>„%1“ ist beschädigt oder abgeschnitten: das Bild endet vor seinem letzten Teil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Tintara can read (JPEG, PNG, WebP, TIFF, BMP or GIF).</source>
        <translation>„%1“ ist kein Bild, das Tintara lesen kann (JPEG, PNG, WebP, TIFF, BMP oder GIF).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large: %2 x %3 pixels, more than the %4 megapixels Tintara opens.</source>
        <translation>„%1“ ist zu groß: %2 x %3 Pixel, mehr als die %4 Megapixel, die Tintara öffnet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged and cannot be shown: %2.</source>
        <translation>„%1“ ist beschädigt und kann nicht gezeigt werden: %2.</translation>
    </message>
    <message>
        <source>The surfaces could not be refined: the photo has no pixels.</source>
        <translation>Die Flächen konnten nicht verfeinert werden: Das Foto hat keine Pixel.</translation>
    </message>
    <message>
        <source>Tintara cannot refine the surfaces: %1.</source>
        <translation>Tintara kann die Flächen nicht verfeinern: %1.</translation>
    </message>
    <message>
        <source>The surfaces could not be refined.</source>
        <translation>Die Flächen konnten nicht verfeinert werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file, not a picture.</source>
        <translation>„%1“ ist keine Datei und kein Bild.</translation>
    </message>
</context>
<context>
    <name>tintara::QtPlatform</name>
    <message>
        <source>Tintara cannot print: %1</source>
        <translation>Tintara kann nicht drucken: %1</translation>
    </message>
</context>
<context>
    <name>tintara::Reference</name>
    <message>
        <source>Opens a page about the color wheel in the web browser</source>
        <translation>Öffnet eine Seite über den Farbkreis im Webbrowser</translation>
    </message>
    <message>
        <source>Opens a university&apos;s color research page in the web browser</source>
        <translation>Öffnet die Farbforschungsseite einer Universität im Webbrowser</translation>
    </message>
    <message>
        <source>Opens an online color scheme generator in the web browser</source>
        <translation>Öffnet einen Online-Generator für Farbschemata im Webbrowser</translation>
    </message>
    <message>
        <source>Internet References</source>
        <translation>Quellen im Internet</translation>
    </message>
    <message>
        <source>Here are three wonderful color scheme references available on the internet.</source>
        <translation>Hier sind drei wunderbare Quellen zu Farbschemata im Internet.</translation>
    </message>
    <message>
        <source>Reference 1</source>
        <translation>Quelle 1</translation>
    </message>
    <message>
        <source>Reference 2</source>
        <translation>Quelle 2</translation>
    </message>
    <message>
        <source>Reference 3</source>
        <translation>Quelle 3</translation>
    </message>
</context>
<context>
    <name>tintara::Role</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
</context>
<context>
    <name>tintara::ScaleSwatch</name>
    <message>
        <source>Copy Hex</source>
        <translation>Hex kopieren</translation>
    </message>
</context>
<context>
    <name>tintara::ScalesWindow</name>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>What every step&apos;s contrast is measured against</source>
        <translation>Wogegen der Kontrast jeder Stufe gemessen wird</translation>
    </message>
    <message>
        <source>Background hex</source>
        <translation>Hintergrund in Hex</translation>
    </message>
    <message>
        <source>A background color in hex, such as #F5F5F4</source>
        <translation>Eine Hintergrundfarbe in Hex, etwa #F5F5F4</translation>
    </message>
    <message>
        <source>Steps short of their contrast</source>
        <translation>Stufen, die ihren Kontrast nicht erreichen</translation>
    </message>
    <message>
        <source>Contrast grid</source>
        <translation>Kontrastraster</translation>
    </message>
    <message>
        <source>Scale of the grid&apos;s rows</source>
        <translation>Skala der Zeilen des Rasters</translation>
    </message>
    <message>
        <source>Scale of the grid&apos;s columns</source>
        <translation>Skala der Spalten des Rasters</translation>
    </message>
    <message>
        <source>Each cell: AAA, AA, AA large or fails for a row&apos;s step with a column&apos;s step</source>
        <translation>Jede Zelle: AAA, AA, AA groß oder nicht erfüllt für die Stufe einer Zeile mit der Stufe einer Spalte</translation>
    </message>
    <message>
        <source>Last copied color</source>
        <translation>Zuletzt kopierte Farbe</translation>
    </message>
    <message>
        <source>Top %1</source>
        <translation>Oben %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <translation>Links %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation>Rechts %1</translation>
    </message>
    <message>
        <source>Neutral %1</source>
        <translation>Neutral %1</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Hintergründe</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skalen</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Color Scales</source>
        <translation>Farbskalen</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Dark (#121212)</source>
        <translation>Dunkel (#121212)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Top&apos;s color</source>
        <translation>Farbe von Oben</translation>
    </message>
    <message>
        <source>Left&apos;s color</source>
        <translation>Farbe von Links</translation>
    </message>
    <message>
        <source>Right&apos;s color</source>
        <translation>Farbe von Rechts</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>A framed swatch is the panel&apos;s own color. Click a swatch to copy its hex, or drag it to another program.</source>
        <translation>Ein umrandetes Farbmuster ist die Farbe der Farbfläche selbst. Ein Klick auf ein Farbmuster kopiert seinen Hex-Wert; ziehen Sie es, um die Farbe in ein anderes Programm zu bringen.</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Its own steps</source>
        <translation>Ihre eigenen Stufen</translation>
    </message>
    <message>
        <source>The neutral scale</source>
        <translation>Die neutrale Skala</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Gegen</translation>
    </message>
    <message>
        <source>7:1 or more: text of any size</source>
        <translation>7:1 oder mehr: Text jeder Größe</translation>
    </message>
    <message>
        <source>4.5:1 or more: body text</source>
        <translation>4,5:1 oder mehr: Fließtext</translation>
    </message>
    <message>
        <source>3:1 or more: large text, icons and borders</source>
        <translation>3:1 oder mehr: große Schrift, Symbole und Rahmen</translation>
    </message>
    <message>
        <source>under 3:1: neither text nor borders</source>
        <translation>unter 3:1: weder Text noch Rahmen</translation>
    </message>
    <message>
        <source>#%1, contrast %2 against #%3</source>
        <translation>#%1, Kontrast %2 gegen #%3</translation>
    </message>
    <message>
        <source>; %1&apos;s own color</source>
        <translation>; die Farbe von %1 selbst</translation>
    </message>
    <message>
        <source>* %1 %2 cannot reach %3 against #%4: the farthest color has %5.</source>
        <translation>* %1 %2 kann %3 gegen #%4 nicht erreichen: Die entfernteste Farbe hat %5.</translation>
    </message>
    <message>
        <source>* %1 %2 stays short of %3 to keep the scale in order beside %1&apos;s own color.</source>
        <translation>* %1 %2 bleibt unter %3, damit die Skala neben der Farbe von %1 selbst geordnet bleibt.</translation>
    </message>
    <message>
        <source>Each cell judges the contrast of a step of %1 (its row) with a step of %2 (its column), as the check judges a pair of the scheme.</source>
        <translation>Jede Zelle bewertet den Kontrast einer Stufe von %1 (ihre Zeile) mit einer Stufe von %2 (ihre Spalte), wie die Prüfung ein Paar des Schemas bewertet.</translation>
    </message>
    <message>
        <source>Copied #%1</source>
        <translation>#%1 kopiert</translation>
    </message>
</context>
<context>
    <name>tintara::SchemePreview</name>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Sehweise</translation>
    </message>
    <message>
        <source>Shows the scheme as seen with a color-vision deficiency</source>
        <translation>Zeigt das Schema, wie es mit einer Farbsehschwäche erscheint</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Shows the scheme under another light</source>
        <translation>Zeigt das Schema unter anderem Licht</translation>
    </message>
    <message>
        <source>Scheme drawing</source>
        <translation>Zeichnung des Schemas</translation>
    </message>
    <message>
        <source>Arrangement 1</source>
        <translation>Anordnung 1</translation>
    </message>
    <message>
        <source>Arrangement 2</source>
        <translation>Anordnung 2</translation>
    </message>
    <message>
        <source>Arrangement 3</source>
        <translation>Anordnung 3</translation>
    </message>
    <message>
        <source>Arrangement 4</source>
        <translation>Anordnung 4</translation>
    </message>
    <message>
        <source>Arrangement 5</source>
        <translation>Anordnung 5</translation>
    </message>
    <message>
        <source>Arrangement 6</source>
        <translation>Anordnung 6</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Color visions</source>
        <translation>Arten des Farbsehens</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Lichtarten</translation>
    </message>
    <message>
        <source>Scheme Preview</source>
        <translation>Schemavorschau</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Bild speichern …</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Anordnungen</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2</source>
        <translation>Das Bild konnte nicht als „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Contrast, differences and harmony of the scheme&apos;s colors</source>
        <translation>Kontrast, Unterschiede und Harmonie der Farben des Schemas</translation>
    </message>
    <message>
        <source>Check figures</source>
        <translation>Werte der Prüfung</translation>
    </message>
    <message>
        <source>Copies the whole check to the clipboard, as plain text and as Markdown</source>
        <translation>Kopiert die ganze Prüfung in die Zwischenablage, als reinen Text und als Markdown</translation>
    </message>
    <message>
        <source>Color history</source>
        <translation>Verlauf der Farben</translation>
    </message>
    <message>
        <source>The schemes shown before, newest first; press one to show it again</source>
        <translation>Die zuvor gezeigten Schemata, das neueste zuerst; drücken Sie eines, um es wieder zu zeigen</translation>
    </message>
    <message>
        <source>History entries</source>
        <translation>Einträge des Verlaufs</translation>
    </message>
    <message>
        <source>Check vertical scroll bar</source>
        <translation>Senkrechte Bildlaufleiste der Prüfung</translation>
    </message>
    <message>
        <source>Check horizontal scroll bar</source>
        <translation>Waagrechte Bildlaufleiste der Prüfung</translation>
    </message>
    <message>
        <source>History vertical scroll bar</source>
        <translation>Senkrechte Bildlaufleiste des Verlaufs</translation>
    </message>
    <message>
        <source>History horizontal scroll bar</source>
        <translation>Waagrechte Bildlaufleiste des Verlaufs</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>How the scheme is shown: in a room, in a web page, as proportions or on a photo of your own room</source>
        <translation>Wie das Schema gezeigt wird: in einem Raum, auf einer Webseite, als Anteile oder auf einem Foto Ihres eigenen Raums</translation>
    </message>
    <message>
        <source>Saves the drawing as a PNG picture at twice its size, or the photo at its full size</source>
        <translation>Speichert die Zeichnung als PNG-Bild in doppelter Größe oder das Foto in voller Größe</translation>
    </message>
    <message>
        <source>Asks for a photo of your room</source>
        <translation>Fragt nach einem Foto Ihres Raums</translation>
    </message>
    <message>
        <source>Room photo</source>
        <translation>Raumfoto</translation>
    </message>
    <message>
        <source>Draw strokes with the mouse to mark the surfaces; Ctrl+Z takes back the last stroke</source>
        <translation>Markieren Sie die Flächen mit Pinselstrichen der Maus; Strg+Z nimmt den letzten Strich zurück</translation>
    </message>
    <message>
        <source>Strokes mark surfaces painted in Top</source>
        <translation>Striche markieren Flächen in der Farbe von Oben</translation>
    </message>
    <message>
        <source>Strokes mark surfaces painted in Left</source>
        <translation>Striche markieren Flächen in der Farbe von Links</translation>
    </message>
    <message>
        <source>Strokes mark surfaces painted in Right</source>
        <translation>Striche markieren Flächen in der Farbe von Rechts</translation>
    </message>
    <message>
        <source>Strokes mark what stays as photographed: floor, windows, furniture</source>
        <translation>Striche markieren, was bleibt, wie fotografiert: Boden, Fenster, Möbel</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>The brush&apos;s width in pixels</source>
        <translation>Die Breite des Pinsels in Pixeln</translation>
    </message>
    <message>
        <source>Takes back the last stroke</source>
        <translation>Nimmt den letzten Strich zurück</translation>
    </message>
    <message>
        <source>Takes back every stroke</source>
        <translation>Nimmt alle Striche zurück</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Open Room Photo</source>
        <translation>Raumfoto öffnen</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp)</source>
        <translation>Fotos (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a panel and its note</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Tints each surface found over the photo, and what no stroke decides in yellow</source>
        <translation>Tönt jede gefundene Fläche über dem Foto, und was kein Strich entscheidet, gelb</translation>
    </message>
    <message>
        <source>While held, shows the photo as taken; C held on the photo does the same</source>
        <translation>Zeigt, solange gedrückt, das Foto wie aufgenommen; C auf dem Foto gedrückt tut dasselbe</translation>
    </message>
    <message>
        <source>Surfaces not marked</source>
        <translation>Nicht markierte Flächen</translation>
    </message>
    <message>
        <source>Use Color Scales</source>
        <translation>Farbskalen verwenden</translation>
    </message>
    <message>
        <source>Draws the web page with the color scales of Top, Left, Right and a neutral scale: surfaces from steps 50 and 100, borders from 200 and 300, text from 700 to 900, the button from 500 and 600</source>
        <translation>Zeichnet die Webseite mit den Farbskalen von Oben, Links, Rechts und einer neutralen Skala: Flächen aus den Stufen 50 und 100, Ränder aus 200 und 300, Text aus 700 bis 900, die Schaltfläche aus 500 und 600</translation>
    </message>
</context>
<context>
    <name>tintara::Startup</name>
    <message>
        <source>another Tintara uses the preferences folder %1 but does not answer; try again in a moment</source>
        <translation>ein anderes Tintara verwendet den Einstellungsordner %1, antwortet aber nicht; versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <source>Preferences Folder in Use</source>
        <translation>Einstellungsordner in Gebrauch</translation>
    </message>
    <message>
        <source>Tintara on another computer, %1, holds the preferences folder %2.</source>
        <translation>Tintara auf einem anderen Computer, %1, hält den Einstellungsordner %2.</translation>
    </message>
    <message>
        <source>Choose OK only if Tintara no longer runs there (or the folder was restored from a backup): two programs writing the same color schemes lose each other&apos;s changes.</source>
        <translation>Wählen Sie OK nur, wenn Tintara dort nicht mehr läuft (oder der Ordner aus einer Sicherung wiederhergestellt wurde): Zwei Programme, die dieselben Farbschemata schreiben, verlieren gegenseitig ihre Änderungen.</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Ordner zeigen</translation>
    </message>
</context>
<context>
    <name>tintara::Suggest</name>
    <message>
        <source>anywhere from 0 to 100</source>
        <translation>beliebig von 0 bis 100</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>unter %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>über %1</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>zwischen %1 und %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 against %2 allows only partners with LRV %3</source>
        <translation>%1 gegen %2 lässt nur Partner mit HBW %3 zu</translation>
    </message>
    <message>
        <source>an LRV difference of 30 from %1 needs one with LRV %2</source>
        <translation>eine HBW-Differenz von 30 zu %1 verlangt einen HBW %2</translation>
    </message>
    <message>
        <source>the %1 mood allows only colors with LRV %2</source>
        <translation>die Stimmung „%1“ lässt nur Farben mit HBW %2 zu</translation>
    </message>
    <message>
        <source>contrast %1 between %2 and %3</source>
        <translation>Kontrast %1 zwischen %2 und %3</translation>
    </message>
    <message>
        <source>an LRV difference of 30 between %1 and %2</source>
        <translation>eine HBW-Differenz von 30 zwischen %1 und %2</translation>
    </message>
    <message>
        <source>color-blind safety between %1 and %2</source>
        <translation>Sicherheit bei Farbenblindheit zwischen %1 und %2</translation>
    </message>
    <message>
        <source>the %1 mood for %2</source>
        <translation>die Stimmung „%1“ für %2</translation>
    </message>
    <message>
        <source>the %1 harmony (%2)</source>
        <translation>die Harmonie „%1“ (%2)</translation>
    </message>
    <message>
        <source>%1 and %2 are both locked, and their contrast of %3 falls short of %4.</source>
        <translation>%1 und %2 sind beide fixiert, und ihr Kontrast von %3 erreicht %4 nicht.</translation>
    </message>
    <message>
        <source>%1 and %2 are both locked, and their LRV difference of %3 falls short of 30.</source>
        <translation>%1 und %2 sind beide fixiert, und ihre HBW-Differenz von %3 erreicht 30 nicht.</translation>
    </message>
    <message>
        <source>%1 and %2 are both locked, and they are not color-blind safe: their CIEDE2000 difference falls to %3 (%4), short of 10.</source>
        <translation>%1 und %2 sind beide fixiert und nicht sicher bei Farbenblindheit: Ihre CIEDE2000-Differenz sinkt auf %3 (%4), unter 10.</translation>
    </message>
    <message>
        <source>%1 against %2 is impossible: %2&apos;s LRV is %3; %4 would need a partner with LRV above %5 or below %6, and LRVs run from 0 to 100.</source>
        <translation>%1 gegen %2 ist unmöglich: %2 hat den HBW %3; %4 bräuchte einen Partner mit HBW über %5 oder unter %6, und HBW reichen von 0 bis 100.</translation>
    </message>
    <message>
        <source>No color for %1 meets both: %2, while %3.</source>
        <translation>Keine Farbe für %1 erfüllt beides: %2, aber %3.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>No color for %1 meets all of these at once: %2.</source>
        <translation>Keine Farbe für %1 erfüllt all dies zugleich: %2.</translation>
    </message>
    <message>
        <source>%1 with an LRV difference of 30</source>
        <translation>%1 mit einer HBW-Differenz von 30</translation>
    </message>
    <message>
        <source>an LRV difference of 30</source>
        <translation>eine HBW-Differenz von 30</translation>
    </message>
    <message>
        <source>Between %1 and %2, %3 cannot be met: what else they need leaves %1 only an LRV %4, and %2 only %5.</source>
        <translation>Zwischen %1 und %2 ist %3 nicht erreichbar: Die übrigen Anforderungen lassen %1 nur einen HBW %4 und %2 nur %5.</translation>
    </message>
    <message>
        <source>%1 and %2 are both near-neutral (Oklch chroma under 0.03): a harmony needs at least two colors with a hue.</source>
        <translation>%1 und %2 sind beide fast neutral (Oklch-Buntheit unter 0.03): Eine Harmonie braucht mindestens zwei Farben mit Farbton.</translation>
    </message>
    <message>
        <source>A %1 harmony needs three colors with a hue, and %2 is near-neutral: its Oklch chroma, %3, is under 0.03.</source>
        <translation>Eine Harmonie „%1“ braucht drei Farben mit Farbton, und %2 ist fast neutral: Die Oklch-Buntheit %3 liegt unter 0.03.</translation>
    </message>
    <message>
        <source>%1 lies at %2°</source>
        <translation>%1 liegt bei %2°</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>No hue for %1 makes the scheme %2 within 15° (%3): %4.</source>
        <translation>Kein Farbton für %1 macht das Schema auf 15° genau %2 (%3): %4.</translation>
    </message>
    <message>
        <source>Every panel is locked: unlock one for Suggest to fill.</source>
        <translation>Alle Farbflächen sind fixiert: Geben Sie eine frei, damit Tintara sie mit Vorschlägen füllen kann.</translation>
    </message>
    <message>
        <source>3:1</source>
        <translation>3:1</translation>
    </message>
    <message>
        <source>AA (4.5:1)</source>
        <translation>AA (4.5:1)</translation>
    </message>
    <message>
        <source>AAA (7:1)</source>
        <translation>AAA (7:1)</translation>
    </message>
    <message>
        <source>muted</source>
        <translation>gedämpft</translation>
    </message>
    <message>
        <source>vivid</source>
        <translation>kräftig</translation>
    </message>
    <message>
        <source>light</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>No three colors meet all of these at once: %1. In whichever order Top, Left and Right run from dark to light, the lightest would need an LRV of at least %2, and LRVs run up to 100.</source>
        <translation>Keine drei Farben erfüllen all dies zugleich: %1. In welcher Reihenfolge Oben, Links und Rechts auch von dunkel nach hell gehen, die hellste bräuchte einen HBW von mindestens %2, und HBW reichen nur bis 100.</translation>
    </message>
    <message>
        <source>No three colors meet all of these at once: %1. In whichever order Top, Left and Right run from dark to light, one of them would need an LRV outside what the rest allows it: Top %2; Left %3; Right %4.</source>
        <translation>Keine drei Farben erfüllen all dies zugleich: %1. In welcher Reihenfolge Oben, Links und Rechts auch von dunkel nach hell gehen, eine von ihnen bräuchte einen HBW außerhalb dessen, was der Rest ihr erlaubt: Oben %2; Links %3; Rechts %4.</translation>
    </message>
    <message>
        <source>No scheme found in %1 tries; %2 failed most often.</source>
        <translation>In %1 Versuchen kein Schema gefunden; am häufigsten scheiterte: %2.</translation>
    </message>
    <message>
        <source>No scheme found in %1 tries.</source>
        <translation>In %1 Versuchen kein Schema gefunden.</translation>
    </message>
</context>
<context>
    <name>tintara::SuggestWindow</name>
    <message>
        <source>Colors to keep</source>
        <translation>Zu behaltende Farben</translation>
    </message>
    <message>
        <source>Keeps Top&apos;s color; otherwise one is suggested</source>
        <translation>Behält die Farbe von Oben; sonst wird eine vorgeschlagen</translation>
    </message>
    <message>
        <source>Keeps Left&apos;s color; otherwise one is suggested</source>
        <translation>Behält die Farbe von Links; sonst wird eine vorgeschlagen</translation>
    </message>
    <message>
        <source>Keeps Right&apos;s color; otherwise one is suggested</source>
        <translation>Behält die Farbe von Rechts; sonst wird eine vorgeschlagen</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>Harmonie</translation>
    </message>
    <message>
        <source>The classic harmony the suggested colors fit on the wheel</source>
        <translation>Die klassische Harmonie, der die vorgeschlagenen Farben auf dem Farbkreis folgen</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Farbkreis</translation>
    </message>
    <message>
        <source>The hue wheel the harmony is judged on</source>
        <translation>Der Farbkreis, auf dem die Harmonie beurteilt wird</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>How light and how strong the suggested colors are</source>
        <translation>Wie hell und wie kräftig die vorgeschlagenen Farben sind</translation>
    </message>
    <message>
        <source>Top and Left</source>
        <translation>Oben und Links</translation>
    </message>
    <message>
        <source>Top and Right</source>
        <translation>Oben und Rechts</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>Links und Rechts</translation>
    </message>
    <message>
        <source>Contrast of Top and Left</source>
        <translation>Kontrast von Oben und Links</translation>
    </message>
    <message>
        <source>Contrast of Top and Right</source>
        <translation>Kontrast von Oben und Rechts</translation>
    </message>
    <message>
        <source>Contrast of Left and Right</source>
        <translation>Kontrast von Links und Rechts</translation>
    </message>
    <message>
        <source>Top and Left differ by LRV 30 or more</source>
        <translation>Oben und Links unterscheiden sich um HBW 30 oder mehr</translation>
    </message>
    <message>
        <source>Top and Right differ by LRV 30 or more</source>
        <translation>Oben und Rechts unterscheiden sich um HBW 30 oder mehr</translation>
    </message>
    <message>
        <source>Left and Right differ by LRV 30 or more</source>
        <translation>Links und Rechts unterscheiden sich um HBW 30 oder mehr</translation>
    </message>
    <message>
        <source>Every pair stays distinct with normal vision and with each kind of color blindness</source>
        <translation>Jedes Paar bleibt bei normalem Sehen und bei jeder Art von Farbenblindheit unterscheidbar</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Why there is no suggestion</source>
        <translation>Warum es keinen Vorschlag gibt</translation>
    </message>
    <message>
        <source>Shows other suggestions; the space bar does the same</source>
        <translation>Zeigt andere Vorschläge; die Leertaste tut dasselbe</translation>
    </message>
    <message>
        <source>Suggestion %1</source>
        <translation>Vorschlag %1</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>Harmonien</translation>
    </message>
    <message>
        <source>Wheels</source>
        <translation>Farbkreise</translation>
    </message>
    <message>
        <source>Moods</source>
        <translation>Stimmungen</translation>
    </message>
    <message>
        <source>Contrast levels</source>
        <translation>Kontraststufen</translation>
    </message>
    <message>
        <source>Suggest Schemes</source>
        <translation>Schemata vorschlagen</translation>
    </message>
    <message>
        <source>Lock Top</source>
        <translation>Oben behalten</translation>
    </message>
    <message>
        <source>Lock Left</source>
        <translation>Links behalten</translation>
    </message>
    <message>
        <source>Lock Right</source>
        <translation>Rechts behalten</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Monochromatic</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Complementary</source>
        <translation>Komplementär</translation>
    </message>
    <message>
        <source>Split-complementary</source>
        <translation>Geteilt komplementär</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Triadisch</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Adjacent surfaces differ by LRV 30 or more</source>
        <translation>Angrenzende Flächen unterscheiden sich um HBW 30 oder mehr</translation>
    </message>
    <message>
        <source>Distinct for color-blind eyes</source>
        <translation>Unterscheidbar für farbenblinde Augen</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Gedämpft</translation>
    </message>
    <message>
        <source>Vivid</source>
        <translation>Kräftig</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Suggestions vertical scroll bar</source>
        <translation>Senkrechte Bildlaufleiste der Vorschläge</translation>
    </message>
    <message>
        <source>Suggestions horizontal scroll bar</source>
        <translation>Waagrechte Bildlaufleiste der Vorschläge</translation>
    </message>
</context>
<context>
    <name>tintara::SuggestionCard</name>
    <message>
        <source>ΔE00 %1</source>
        <translation>ΔE00 %1</translation>
    </message>
    <message>
        <source>Color-blind eyes: distinct</source>
        <translation>Farbenblinde Augen: unterscheidbar</translation>
    </message>
    <message>
        <source>Color-blind eyes: not distinct</source>
        <translation>Farbenblinde Augen: nicht unterscheidbar</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Top %1, Left %2, Right %3; %4; %5</source>
        <translation>Oben %1, Links %2, Rechts %3; %4; %5</translation>
    </message>
</context>
<context>
    <name>tintara::VersionLabel</name>
    <message>
        <source>Version of Tintara, built for %1</source>
        <translation>Version von Tintara, erstellt für %1</translation>
    </message>
</context>
<context>
    <name>tintara::Vision</name>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Normales Sehen</translation>
    </message>
    <message>
        <source>Warm light (2700 K)</source>
        <translation>Warmes Licht (2700 K)</translation>
    </message>
    <message>
        <source>Cool daylight</source>
        <translation>Kühles Tageslicht</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
</context>
<context>
    <name>tintara::Window1</name>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>%1 color panel</source>
        <translation>Farbfläche %1</translation>
    </message>
    <message>
        <source>Click to choose the %1 color. Control-drag copies it to another panel or a swatch.</source>
        <translation>Klicken, um die Farbe %1 zu wählen. Ziehen mit Strg kopiert sie auf eine andere Farbfläche oder ein Farbmuster.</translation>
    </message>
    <message>
        <source>%1 %2 slider</source>
        <translation>Regler %1 %2</translation>
    </message>
    <message>
        <source>%1 %2 value</source>
        <translation>Wert %1 %2</translation>
    </message>
    <message>
        <source>The %1 color&apos;s %2 component, 0 to 255</source>
        <translation>Der Anteil %2 der Farbe %1, 0 bis 255</translation>
    </message>
    <message>
        <source>%1 Hex In</source>
        <translation>Hex ein %1</translation>
    </message>
    <message>
        <source>Type six hexadecimal digits to set the %1 color</source>
        <translation>Sechs Hexadezimalziffern eingeben, um die Farbe %1 zu setzen</translation>
    </message>
    <message>
        <source>%1 Hex Out</source>
        <translation>Hex aus %1</translation>
    </message>
    <message>
        <source>The %1 color as six hexadecimal digits</source>
        <translation>Die Farbe %1 als sechs Hexadezimalziffern</translation>
    </message>
    <message>
        <source>%1 used for</source>
        <translation>Zweck %1</translation>
    </message>
    <message>
        <source>What the %1 color is used for</source>
        <translation>Wofür die Farbe %1 verwendet wird</translation>
    </message>
    <message>
        <source>%1 intensity in percent</source>
        <translation>Intensität %1 in Prozent</translation>
    </message>
    <message>
        <source>Swatch %1</source>
        <translation>Farbmuster %1</translation>
    </message>
    <message>
        <source>Holds a color while Tintara runs. Click to choose its color. Control-drag copies it to a panel or another swatch.</source>
        <translation>Hält eine Farbe, solange Tintara läuft. Klicken, um ihre Farbe zu wählen. Ziehen mit Strg kopiert sie auf eine Farbfläche oder ein anderes Farbmuster.</translation>
    </message>
    <message>
        <source>Color scheme choices</source>
        <translation>Auswahl der Farbschemata</translation>
    </message>
    <message>
        <source>Schemes %1 to %2</source>
        <translation>Schemata %1 bis %2</translation>
    </message>
    <message>
        <source>No scheme on page %1</source>
        <translation>Kein Schema auf Seite %1</translation>
    </message>
    <message>
        <source>Scheme %1</source>
        <translation>Schema %1</translation>
    </message>
    <message>
        <source>Loads scheme %1 into the panels</source>
        <translation>Lädt Schema %1 in die Farbflächen</translation>
    </message>
    <message>
        <source>Scheme %1 number</source>
        <translation>Nummer von Schema %1</translation>
    </message>
    <message>
        <source>Scheme %1 name</source>
        <translation>Name von Schema %1</translation>
    </message>
    <message>
        <source>Set each panel&apos;s color yourself</source>
        <translation>Jede Farbe selbst einstellen</translation>
    </message>
    <message>
        <source>Left and Right follow the Top color around the color wheel</source>
        <translation>Links und Rechts folgen der Farbe Oben auf dem Farbkreis</translation>
    </message>
    <message>
        <source>Blend L/R</source>
        <translation>L/R mischen</translation>
    </message>
    <message>
        <source>Sets Top to the sum of Left and Right, scaled down when it would saturate</source>
        <translation>Setzt Oben auf die Summe von Links und Rechts, verkleinert, wo sie übersteuern würde</translation>
    </message>
    <message>
        <source>Stores the name, the colors and the comments in the chosen scheme</source>
        <translation>Speichert Namen, Farben und Notizen im gewählten Schema</translation>
    </message>
    <message>
        <source>Opens the store&apos;s order page in the web browser</source>
        <translation>Öffnet die Bestellseite des Shops im Webbrowser</translation>
    </message>
    <message>
        <source>Shown for a moment after Save Scheme</source>
        <translation>Erscheint kurz nach „Schema sichern“</translation>
    </message>
    <message>
        <source>Tintara</source>
        <translation>Tintara</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>0-255</source>
        <translation>0-255</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Hex  In     Hex  Out</source>
        <translation>Hex  ein    Hex  aus</translation>
    </message>
    <message>
        <source>Used For:</source>
        <translation>Zweck:</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Schema sichern</translation>
    </message>
    <message>
        <source>Support Quillfen</source>
        <translation>Quillfen fördern</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Color Scheme Choices</source>
        <translation>Farbschemata</translation>
    </message>
    <message>
        <source>1 - 7</source>
        <translation>1 - 7</translation>
    </message>
    <message>
        <source>8 - 14</source>
        <translation>8 - 14</translation>
    </message>
    <message>
        <source>15 - 21</source>
        <translation>15 - 21</translation>
    </message>
    <message>
        <source>22 - 28</source>
        <translation>22 - 28</translation>
    </message>
    <message>
        <source>Tintara could not save your color schemes to &quot;%1&quot;: %2.

The file on disk is unchanged and your schemes are still open. %3</source>
        <translation>Tintara konnte Ihre Farbschemata nicht in „%1“ speichern: %2.

Die Datei auf der Festplatte ist unverändert, und Ihre Schemata sind noch geöffnet. %3</translation>
    </message>
    <message>
        <source>Tintara could not read your color schemes from &quot;%1&quot;: %2.

The default schemes are shown instead, and %3</source>
        <translation>Tintara konnte Ihre Farbschemata nicht aus „%1“ lesen: %2.

Stattdessen werden die Standardschemata gezeigt, und %3</translation>
    </message>
    <message>
        <source>the file will not be changed while Tintara runs.</source>
        <translation>die Datei wird nicht verändert, solange Tintara läuft.</translation>
    </message>
    <message>
        <source>the file is left where it is. Tintara tries again to take its schemes over each time it starts, into the schemes you have not used by then.</source>
        <translation>die Datei bleibt, wo sie ist. Tintara versucht bei jedem Start erneut, ihre Schemata zu übernehmen, in die Schemata, die Sie bis dahin nicht benutzt haben.</translation>
    </message>
    <message>
        <source>Your color schemes are not saved: Tintara could not read &quot;%1&quot; when it started, and it does not write over a file it has not read.

Nothing you save in this session reaches the disk. Note what you want to keep, quit, make the file readable (or move it away to start afresh) and start Tintara again.</source>
        <translation>Ihre Farbschemata werden nicht gespeichert: Tintara konnte „%1“ beim Start nicht lesen und überschreibt keine Datei, die es nicht gelesen hat.

Nichts, was Sie in dieser Sitzung speichern, gelangt auf die Festplatte. Notieren Sie, was Sie behalten wollen, beenden Sie Tintara, machen Sie die Datei lesbar (oder verschieben Sie sie, um neu anzufangen) und starten Sie Tintara erneut.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; held more than Tintara keeps (names and notes of up to %3 characters, 28 schemes), so it was made or changed elsewhere. A copy of it as it was is kept in &quot;%2&quot;.</source>
        <translation>„%1“ enthielt mehr, als Tintara aufbewahrt (Namen und Notizen bis %3 Zeichen, 28 Schemata), wurde also anderswo erstellt oder geändert. Eine Kopie im alten Zustand liegt in „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than Tintara keeps, and no copy of it could be made: %2.

So that nothing in it is lost, the file will not be changed while Tintara runs.</source>
        <translation>„%1“ enthält mehr, als Tintara aufbewahrt, und es konnte keine Kopie davon angelegt werden: %2.

Damit nichts darin verloren geht, wird die Datei nicht verändert, solange Tintara läuft.</translation>
    </message>
    <message>
        <source>Tintara could read &quot;%1&quot; at last and took its color schemes over into the schemes you had not used.</source>
        <translation>Tintara konnte „%1“ endlich lesen und hat die Farbschemata daraus in die Schemata übernommen, die Sie nicht benutzt hatten.</translation>
    </message>
    <message>
        <source>Tintara could read &quot;%1&quot; at last and took its color schemes over into the schemes you had not used. These found no free place and stay in that file: %2.</source>
        <translation>Tintara konnte „%1“ endlich lesen und hat die Farbschemata daraus in die Schemata übernommen, die Sie nicht benutzt hatten. Diese fanden keinen freien Platz und bleiben in jener Datei: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than Tintara could take over, so it is kept where it is.</source>
        <translation>„%1“ enthält mehr, als Tintara übernehmen konnte, und bleibt daher, wo es ist.</translation>
    </message>
    <message>
        <source>Free some disk space or fix the folder&apos;s permissions, then press Save Scheme to try again.</source>
        <translation>Geben Sie Speicherplatz frei oder korrigieren Sie die Rechte des Ordners, und klicken Sie dann erneut auf „Schema sichern“.</translation>
    </message>
    <message>
        <source>Tintara stays open: free some disk space or fix the folder&apos;s permissions and close the window again. Closing it again without that quits without saving.</source>
        <translation>Tintara bleibt geöffnet: Geben Sie Speicherplatz frei oder korrigieren Sie die Rechte des Ordners, und schließen Sie das Fenster erneut. Ein erneutes Schließen ohne das beendet Tintara, ohne zu speichern.</translation>
    </message>
    <message>
        <source>Select a Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Left and Right follow the Top color around the artist&apos;s wheel</source>
        <translation>Links und Rechts folgen der Farbe von Oben auf dem Malerfarbkreis</translation>
    </message>
    <message>
        <source>Left and Right follow the Top color around the perceptual wheel</source>
        <translation>Links und Rechts folgen der Farbe von Oben auf dem Wahrnehmungsfarbkreis</translation>
    </message>
</context>
<context>
    <name>tintara::color::Names</name>
    <message>
        <source>%1 (%2), ΔE00 %3</source>
        <translation>%1 (%2), ΔE00 %3</translation>
    </message>
    <message>
        <source>%1, from the %2 list, color difference %3</source>
        <translation>%1, aus der Liste %2, Farbabstand %3</translation>
    </message>
</context>
<context>
    <name>tintara::exchange</name>
    <message>
        <source>Tintara could not export to &quot;%1&quot;: %2.</source>
        <translation>Tintara konnte nicht nach „%1“ exportieren: %2.</translation>
    </message>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>die Datei ist größer als 16 MiB</translation>
    </message>
    <message>
        <source>Import Colors</source>
        <translation>Farben importieren</translation>
    </message>
    <message>
        <source>Tintara could not take colors from &quot;%1&quot;. %2</source>
        <translation>Tintara konnte keine Farben aus „%1“ übernehmen. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colors Tintara can take.</source>
        <translation>„%1“ enthält keine Farben, die Tintara übernehmen kann.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is written. Names shortened to fit the line a palette reader takes, each ending in “…”: %n. A note is shortened before its scheme&apos;s name; no color changes.</source>
        <translation>
            <numerusform>„%1“ ist geschrieben. Gekürzte Namen, damit jede Zeile in den Zeilenpuffer eines Palettenlesers passt, jeder endet auf „…“: %n. Eine Notiz wird vor dem Namen ihres Schemas gekürzt; keine Farbe ändert sich.</numerusform>
            <numerusform>„%1“ ist geschrieben. Gekürzte Namen, damit jede Zeile in den Zeilenpuffer eines Palettenlesers passt, jeder endet auf „…“: %n. Eine Notiz wird vor dem Namen ihres Schemas gekürzt; keine Farbe ändert sich.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tintara changed or left out some of the colors of &quot;%1&quot;:
%2</source>
        <translation>Tintara hat einige Farben aus „%1“ verändert oder ausgelassen:
%2</translation>
    </message>
    <message>
        <source>Tintara writes a scheme as %1: &quot;%2&quot; ends in none of these.</source>
        <translation>Tintara schreibt ein Schema in diesen Formaten: %1; „%2“ endet auf keine ihrer Endungen.</translation>
    </message>
    <message>
        <source>Tintara takes colors from these files: %1</source>
        <translation>Tintara übernimmt Farben aus diesen Dateien: %1</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>A scheme card shows one scheme: &quot;%1&quot; is not written. Export Scheme makes the card of the scheme shown.</source>
        <translation>Eine Schemakarte zeigt ein einziges Schema: „%1“ wird nicht geschrieben. „Schema exportieren“ erstellt die Karte des angezeigten Schemas.</translation>
    </message>
    <message>
        <source>the card&apos;s picture could not be made</source>
        <translation>das Bild der Karte konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>tintara::exchange::FanDeckDialog</name>
    <message>
        <source>Fan Decks</source>
        <translation>Farbfächer</translation>
    </message>
    <message>
        <source>Import the fan decks of the paint makers you use: a CSV with columns name, hex and LRV, a GIMP palette or an Adobe swatch exchange file. The check then shows each color&apos;s nearest paint in every deck, and the maker&apos;s measured LRV for a color that is one of its paints.</source>
        <translation>Importieren Sie die Farbfächer der Farbhersteller, mit denen Sie arbeiten: eine CSV-Datei mit den Spalten Name, Hex und HBW, eine GIMP-Palette oder eine Adobe-Swatch-Exchange-Datei. Die Prüfung zeigt dann zu jeder Farbe die nächste Farbe jedes Fächers und, wenn eine Farbe eine Farbe des Fächers ist, den vom Hersteller gemessenen HBW.</translation>
    </message>
    <message>
        <source>Fan decks</source>
        <translation>Farbfächer</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>%1: 1 paint, %2 with a measured LRV</source>
        <translation>%1: 1 Farbe, %2 mit gemessenem HBW</translation>
    </message>
    <message>
        <source>%1: %2 paints, %3 with a measured LRV</source>
        <translation>%1: %2 Farben, %3 mit gemessenem HBW</translation>
    </message>
    <message>
        <source>Import Fan Deck</source>
        <translation>Farbfächer importieren</translation>
    </message>
    <message>
        <source>Fan decks (*.csv *.gpl *.ase)</source>
        <translation>Farbfächer (*.csv *.gpl *.ase)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Imported 1 paint as “%1”.</source>
        <translation>1 Farbe als „%1“ importiert.</translation>
    </message>
    <message>
        <source>Imported %1 paints as “%2”.</source>
        <translation>%1 Farben als „%2“ importiert.</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>Und %1 weitere.</translation>
    </message>
    <message>
        <source>Rows of the file left out: %1.</source>
        <translation>Ausgelassene Zeilen der Datei: %1.</translation>
    </message>
    <message>
        <source>Removed “%1”.</source>
        <translation>„%1“ entfernt.</translation>
    </message>
    <message>
        <source>“%1” could not be removed from “%2”.</source>
        <translation>„%1“ konnte nicht aus „%2“ entfernt werden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No message</source>
        <translation>Keine Meldung</translation>
    </message>
</context>
<context>
    <name>tintara::exchange::ImportDialog</name>
    <message>
        <source>Import Colors</source>
        <translation>Farben importieren</translation>
    </message>
    <message>
        <source>Tick three colors: the first goes to Top, the second to Left, the third to Right.</source>
        <translation>Kreuzen Sie drei Farben an: Die erste kommt nach Oben, die zweite nach Links, die dritte nach Rechts.</translation>
    </message>
    <message>
        <source>Colors of the palette</source>
        <translation>Farben der Palette</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No color ticked yet.</source>
        <translation>Noch keine Farbe angekreuzt.</translation>
    </message>
    <message>
        <source>The palette holds %L1 colors; its first %L2 are listed.</source>
        <translation>Die Palette enthält %L1 Farben; die ersten %L2 sind aufgeführt.</translation>
    </message>
    <message>
        <source>Tintara changed or left out some of the file&apos;s colors:</source>
        <translation>Tintara hat einige Farben der Datei verändert oder ausgelassen:</translation>
    </message>
    <message>
        <source>Colors changed or left out</source>
        <translation>Veränderte oder ausgelassene Farben</translation>
    </message>
</context>
<context>
    <name>tintara::formats</name>
    <message>
        <source>%1 runs past the end of its block</source>
        <translation>der Block endet beim Lesen %1</translation>
    </message>
    <message>
        <source>the name</source>
        <translation>des Namens</translation>
    </message>
    <message>
        <source>the file is not an Adobe Swatch Exchange file: it does not begin with “ASEF”</source>
        <translation>die Datei ist keine Adobe-Swatch-Exchange-Datei: sie beginnt nicht mit „ASEF“</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>die Datei endet mitten in ihrem Kopf</translation>
    </message>
    <message>
        <source>the file is of version %1.%2; only version 1 can be read</source>
        <translation>die Datei hat Version %1.%2; nur Version 1 kann gelesen werden</translation>
    </message>
    <message>
        <source>the file ends after %1 of the %2 blocks its header announces</source>
        <translation>die Datei endet nach %1 der %2 Blöcke, die ihr Kopf ankündigt</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s header</source>
        <translation>die Datei endet mitten im Kopf eines Blocks</translation>
    </message>
    <message>
        <source>the block claims %1 bytes, but the file ends %2 bytes after its header</source>
        <translation>der Block gibt %1 Bytes an, aber die Datei endet %2 Bytes nach seinem Kopf</translation>
    </message>
    <message>
        <source>the color model</source>
        <translation>des Farbmodells</translation>
    </message>
    <message>
        <source>the color&apos;s values</source>
        <translation>der Farbwerte</translation>
    </message>
    <message>
        <source>a color value is not a number</source>
        <translation>ein Farbwert ist keine Zahl</translation>
    </message>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>die Datei ist größer als 16 MiB</translation>
    </message>
    <message>
        <source>Palettes (%1)</source>
        <translation>Paletten (%1)</translation>
    </message>
    <message>
        <source>the file is not a GIMP palette: it does not begin with “GIMP Palette”</source>
        <translation>die Datei ist keine GIMP-Palette: sie beginnt nicht mit „GIMP Palette“</translation>
    </message>
    <message numerus="yes">
        <source>a color needs three numbers, red, green and blue, but this line has %n</source>
        <translation>
            <numerusform>eine Farbe braucht drei Zahlen, Rot, Grün und Blau, aber diese Zeile hat %n</numerusform>
            <numerusform>eine Farbe braucht drei Zahlen, Rot, Grün und Blau, aber diese Zeile hat %n</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not a whole number from 0 to 255</source>
        <translation>„%1“ ist keine ganze Zahl von 0 bis 255</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>the %1 component, %2, is not between 0 and 255</source>
        <translation>der Anteil %1, %2, liegt nicht zwischen 0 und 255</translation>
    </message>
    <message>
        <source>more text follows the end of the JSON value</source>
        <translation>nach dem Ende des JSON-Werts folgt noch Text</translation>
    </message>
    <message>
        <source>the text ends where a value should be</source>
        <translation>der Text endet, wo ein Wert stehen sollte</translation>
    </message>
    <message>
        <source>the file holds more than %1 values</source>
        <translation>die Datei enthält mehr als %1 Werte</translation>
    </message>
    <message>
        <source>a value cannot begin with “%1”</source>
        <translation>ein Wert kann nicht mit „%1“ beginnen</translation>
    </message>
    <message>
        <source>objects and arrays are nested deeper than %1 levels</source>
        <translation>Objekte und Arrays sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>a member&apos;s name must be a text in quotes</source>
        <translation>der Name eines Members muss ein Text in Anführungszeichen sein</translation>
    </message>
    <message>
        <source>a “:” must follow the member&apos;s name</source>
        <translation>auf den Namen eines Members muss ein „:“ folgen</translation>
    </message>
    <message>
        <source>a “,” or “}” must follow a member</source>
        <translation>auf ein Member muss ein „,“ oder „}“ folgen</translation>
    </message>
    <message>
        <source>a “,” or “]” must follow an element</source>
        <translation>auf ein Element muss ein „,“ oder „]“ folgen</translation>
    </message>
    <message>
        <source>a number must have digits</source>
        <translation>eine Zahl braucht Ziffern</translation>
    </message>
    <message>
        <source>a number must have digits after its point</source>
        <translation>eine Zahl braucht Ziffern nach ihrem Punkt</translation>
    </message>
    <message>
        <source>a number must have digits in its exponent</source>
        <translation>eine Zahl braucht Ziffern in ihrem Exponenten</translation>
    </message>
    <message>
        <source>the number %1 is too large or too small</source>
        <translation>die Zahl %1 ist zu groß oder zu klein</translation>
    </message>
    <message>
        <source>a \u escape needs four hex digits</source>
        <translation>ein \u-Escape braucht vier Hexziffern</translation>
    </message>
    <message>
        <source>a text in quotes has no closing quote</source>
        <translation>einem Text in Anführungszeichen fehlt das schließende Zeichen</translation>
    </message>
    <message>
        <source>a text in quotes holds a line end or another control character; write it as an escape</source>
        <translation>ein Text in Anführungszeichen enthält ein Zeilenende oder ein anderes Steuerzeichen; schreiben Sie es als Escape</translation>
    </message>
    <message>
        <source>“\%1” is not an escape JSON knows</source>
        <translation>„\%1“ ist kein Escape, das JSON kennt</translation>
    </message>
    <message>
        <source>a text in quotes is not UTF-8</source>
        <translation>ein Text in Anführungszeichen ist kein UTF-8</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>At byte %1: %2.</source>
        <translation>Bei Byte %1: %2.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>“%1” is not a color in hex</source>
        <translation>„%1“ ist keine Farbe in Hex</translation>
    </message>
    <message>
        <source>a color&apos;s value must be an object or a hex text</source>
        <translation>der Wert einer Farbe muss ein Objekt oder ein Hex-Text sein</translation>
    </message>
    <message>
        <source>a color&apos;s hex must be a text such as “#ff8000”</source>
        <translation>das Hex einer Farbe muss ein Text wie „#ff8000“ sein</translation>
    </message>
    <message>
        <source>a color&apos;s component must be a number</source>
        <translation>der Anteil einer Farbe muss eine Zahl sein</translation>
    </message>
    <message>
        <source>the component %1 is not between 0 and 1</source>
        <translation>der Anteil %1 liegt nicht zwischen 0 und 1</translation>
    </message>
    <message>
        <source>a color needs a color space and components, or a hex</source>
        <translation>eine Farbe braucht einen Farbraum und Anteile oder ein Hex</translation>
    </message>
    <message>
        <source>the file is not a design tokens file: its top level is not an object</source>
        <translation>die Datei ist keine Design-Tokens-Datei: ihre oberste Ebene ist kein Objekt</translation>
    </message>
    <message>
        <source>the file is not text</source>
        <translation>die Datei ist kein Text</translation>
    </message>
    <message>
        <source>the file holds no paint</source>
        <translation>die Datei enthält keine Farbe eines Herstellers</translation>
    </message>
    <message>
        <source>the first row names no column of colors in hex (“Hex”)</source>
        <translation>die erste Zeile nennt keine Spalte mit Farben in Hex („Hex“)</translation>
    </message>
    <message>
        <source>the row has %1 fields, fewer than the %2 the columns ask</source>
        <translation>die Zeile hat %1 Felder, weniger als die %2, die die Spalten verlangen</translation>
    </message>
    <message>
        <source>“%1” is not an LRV from 0 to 100</source>
        <translation>„%1“ ist kein HBW von 0 bis 100</translation>
    </message>
    <message>
        <source>the file holds more than %L1 paints</source>
        <translation>die Datei enthält mehr als %L1 Farben</translation>
    </message>
    <message numerus="yes">
        <source>And %n more.</source>
        <translation>
            <numerusform>Und %n weitere.</numerusform>
            <numerusform>Und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>%1 is left out: its reference “%2” leads to a value that is not a color.</source>
        <translation>%1 wird ausgelassen: Der Verweis „%2“ führt zu einem Wert, der keine Farbe ist.</translation>
    </message>
    <message>
        <source>%1 is left out: its reference “%2” leads back to itself.</source>
        <translation>%1 wird ausgelassen: Der Verweis „%2“ führt auf sich selbst zurück.</translation>
    </message>
    <message>
        <source>%1 is left out: its reference “%2” leads through more than %3 references.</source>
        <translation>%1 wird ausgelassen: Der Verweis „%2“ führt über mehr als %3 Verweise.</translation>
    </message>
    <message>
        <source>%1 is left out: the file holds no token “%2”.</source>
        <translation>%1 wird ausgelassen: Die Datei enthält kein Token „%2“.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a color&apos;s name in quotes</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>The file gives the lightness of its Lab colors from 0 to 100, not from 0 to 1; they are read so.</source>
        <translation>Die Datei gibt die Helligkeit ihrer Lab-Farben von 0 bis 100 an, nicht von 0 bis 1; so wird sie gelesen.</translation>
    </message>
    <message>
        <source>%1 is converted from %2 and brought into the sRGB gamut: the screen cannot show it as it is.</source>
        <translation>%1 wird aus %2 umgerechnet und in den sRGB-Farbumfang geholt: Der Bildschirm kann sie so nicht zeigen.</translation>
    </message>
    <message>
        <source>%1 is converted from %2 to sRGB.</source>
        <translation>%1 wird aus %2 in sRGB umgerechnet.</translation>
    </message>
    <message>
        <source>%1 is a CMYK color: its sRGB is an estimate, as printed it may differ.</source>
        <translation>%1 ist eine CMYK-Farbe: Ihr sRGB-Wert ist eine Schätzung, gedruckt kann sie anders aussehen.</translation>
    </message>
    <message>
        <source>%1: its opacity of %2% is left out; Tintara takes the color as opaque.</source>
        <translation>%1: Die Deckkraft von %2 % wird ausgelassen; Tintara nimmt die Farbe als deckend.</translation>
    </message>
    <message>
        <source>“%1” is not a well-formed CSS color</source>
        <translation>„%1“ ist keine wohlgeformte CSS-Farbe</translation>
    </message>
    <message>
        <source>%1 is left out: Tintara does not read the color “%2”.</source>
        <translation>%1 wird ausgelassen: Tintara liest die Farbe „%2“ nicht.</translation>
    </message>
    <message>
        <source>a color&apos;s alpha must be a number from 0 to 1</source>
        <translation>der Alphawert einer Farbe muss eine Zahl von 0 bis 1 sein</translation>
    </message>
    <message>
        <source>a color needs three components</source>
        <translation>eine Farbe braucht drei Komponenten</translation>
    </message>
    <message>
        <source>the component %1 is out of the range of %2</source>
        <translation>die Komponente %1 liegt außerhalb des Bereichs von %2</translation>
    </message>
    <message>
        <source>%1 is left out: Tintara does not read the color space “%2”.</source>
        <translation>%1 wird ausgelassen: Tintara liest den Farbraum „%2“ nicht.</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP-Palette</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe-Swatch-Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS Custom Properties</translation>
    </message>
    <message>
        <source>Design tokens (2025)</source>
        <translation>Design-Tokens (2025)</translation>
    </message>
    <message>
        <source>Design tokens (hex)</source>
        <translation>Design-Tokens (Hex)</translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation>LibreOffice-Palette</translation>
    </message>
    <message>
        <source>design tokens</source>
        <translation>Design-Tokens</translation>
    </message>
    <message>
        <source>the file is not a LibreOffice palette: it holds no color table</source>
        <translation>die Datei ist keine LibreOffice-Palette: sie enthält keine Farbtabelle</translation>
    </message>
    <message>
        <source>the file holds more than %L1 colors</source>
        <translation>die Datei enthält mehr als %L1 Farben</translation>
    </message>
    <message>
        <source>a color has no value</source>
        <translation>eine Farbe hat keinen Wert</translation>
    </message>
    <message>
        <source>the file is not well-formed XML: %1</source>
        <translation>die Datei ist kein wohlgeformtes XML: %1</translation>
    </message>
    <message>
        <source>the file ends inside color %1 of the %2 its section announces</source>
        <translation>die Datei endet in Farbe %1 der %2, die ihr Abschnitt ankündigt</translation>
    </message>
    <message>
        <source>the file ends inside the length of a color&apos;s name</source>
        <translation>die Datei endet in der Länge eines Farbnamens</translation>
    </message>
    <message>
        <source>the name claims %1 characters, but the file ends before them</source>
        <translation>der Name gibt %1 Zeichen an, aber die Datei endet vor ihnen</translation>
    </message>
    <message>
        <source>the file is not an Adobe Color Swatch file: it does not begin with version 1 or 2</source>
        <translation>die Datei ist keine Adobe-Color-Swatch-Datei: sie beginnt nicht mit Version 1 oder 2</translation>
    </message>
    <message>
        <source>Adobe Color Swatch</source>
        <translation>Adobe-Color-Swatch</translation>
    </message>
    <message>
        <source>Hex color list</source>
        <translation>Hex-Farbliste</translation>
    </message>
    <message>
        <source>“%1” does not begin with a color in hex</source>
        <translation>„%1“ beginnt nicht mit einer Farbe in Hex</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>SCSS-Variablen</translation>
    </message>
    <message>
        <source>Tailwind configuration</source>
        <translation>Tailwind-Konfiguration</translation>
    </message>
    <message>
        <source>Tailwind 4 theme</source>
        <translation>Tailwind-4-Theme</translation>
    </message>
    <message>
        <source>Tintara writes %1 files but does not read them</source>
        <translation>Tintara schreibt Dateien im Format %1, liest sie aber nicht</translation>
    </message>
    <message>
        <source>%1 is left out: “%2” is not a well-formed CSS color.</source>
        <translation>%1 wird ausgelassen: „%2“ ist keine wohlgeformte CSS-Farbe.</translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation>Krita-Palette</translation>
    </message>
    <message>
        <source>the file is not a Krita palette: it is no zip holding a color set</source>
        <translation>die Datei ist keine Krita-Palette: sie ist kein ZIP mit einem Farbsatz</translation>
    </message>
    <message>
        <source>the zip holds more than %1 entries, more than any palette</source>
        <translation>das ZIP enthält mehr als %1 Einträge, mehr als jede Palette</translation>
    </message>
    <message>
        <source>the color set would inflate to more than 16 MiB</source>
        <translation>der Farbsatz würde entpackt mehr als 16 MiB groß</translation>
    </message>
    <message>
        <source>the color set would inflate to more than %1 times its size in the zip</source>
        <translation>der Farbsatz würde entpackt mehr als das %1-Fache seiner Größe im ZIP</translation>
    </message>
    <message>
        <source>the color set cannot be inflated</source>
        <translation>der Farbsatz lässt sich nicht entpacken</translation>
    </message>
    <message>
        <source>a component of the color “%1” is not a number</source>
        <translation>eine Komponente der Farbe „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>SVG swatch sheet</source>
        <translation>SVG-Farbmusterblatt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — %2; %3</source>
        <translation>%1 — %2; %3</translation>
    </message>
    <message>
        <source>“%1” is in a color model Tintara does not know (%2) and is left out.</source>
        <translation>„%1“ hat ein Farbmodell, das Tintara nicht kennt (%2), und wird ausgelassen.</translation>
    </message>
    <message>
        <source>PNG scheme card</source>
        <translation>PNG-Schemakarte</translation>
    </message>
    <message>
        <source>%1 with color scales (*%2)</source>
        <translation>%1 mit Farbskalen (*%2)</translation>
    </message>
    <message>
        <source>Tintara cannot read zips: %1</source>
        <translation>Tintara kann keine ZIP-Dateien lesen: %1</translation>
    </message>
    <message>
        <source>%1 is set more than once: its last value is taken and the others are overridden.</source>
        <translation>%1 wird mehrmals gesetzt: Der letzte Wert gilt, die anderen werden überschrieben.</translation>
    </message>
    <message>
        <source>%1 is set more than once: its last value, in “%2”, is taken and the others are overridden.</source>
        <translation>%1 wird mehrmals gesetzt: Der letzte Wert, in „%2“, gilt, die anderen werden überschrieben.</translation>
    </message>
    <message>
        <source>Design tokens (*.json *.json5)</source>
        <translation>Design-Tokens (*.json *.json5)</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>ein Kommentar wird nicht geschlossen</translation>
    </message>
    <message>
        <source>a member&apos;s name must be a name or a text in quotes</source>
        <translation>der Name eines Members muss ein Name oder ein Text in Anführungszeichen sein</translation>
    </message>
    <message>
        <source>a member&apos;s name is not UTF-8</source>
        <translation>der Name eines Members ist kein UTF-8</translation>
    </message>
    <message>
        <source>a number cannot hold “%1”</source>
        <translation>eine Zahl kann „%1“ nicht enthalten</translation>
    </message>
</context>
<context>
    <name>tintara::library</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>tintara::paints</name>
    <message>
        <source>%1 (%2), ΔE00 %3</source>
        <translation>%1 (%2), ΔE00 %3</translation>
    </message>
    <message>
        <source>%1 (%2), ΔE00 %3, LRV %4 measured</source>
        <translation>%1 (%2), ΔE00 %3, HBW %4 gemessen</translation>
    </message>
    <message>
        <source>Paints</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no paint in the fan decks</source>
        <translation>%1: keine Farbe in den Farbfächern</translation>
    </message>
</context>
<context>
    <name>tintara::paints::FanDecks</name>
    <message>
        <source>The fan deck “%1” could not be read: %2</source>
        <translation>Der Farbfächer „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file “%1” could not be opened.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file “%1” is too large for a fan deck.</source>
        <translation>Die Datei „%1“ ist zu groß für einen Farbfächer.</translation>
    </message>
    <message>
        <source>The file “%1” is not a fan deck Tintara reads. %2</source>
        <translation>Die Datei „%1“ ist kein Farbfächer, den Tintara lesen kann. %2</translation>
    </message>
    <message>
        <source>The folder “%1” could not be made.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The fan deck could not be kept in “%1”: %2</source>
        <translation>Der Farbfächer konnte nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Fan Deck</source>
        <translation>Farbfächer</translation>
    </message>
</context>
<context>
    <name>tintara::preview</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Weiterlesen</translation>
    </message>
    <message>
        <source>Your site</source>
        <translation>Ihre Website</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Proportions</source>
        <translation>Anteile</translation>
    </message>
    <message>
        <source>walls</source>
        <translation>Wände</translation>
    </message>
    <message>
        <source>trim</source>
        <translation>Zierleisten</translation>
    </message>
    <message>
        <source>accents</source>
        <translation>Akzente</translation>
    </message>
    <message>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>surfaces</source>
        <translation>Flächen</translation>
    </message>
    <message>
        <source>main color</source>
        <translation>Hauptfarbe</translation>
    </message>
    <message>
        <source>secondary color</source>
        <translation>Zweitfarbe</translation>
    </message>
    <message>
        <source>accent color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>%1 seen as %2</source>
        <translation>%1, gesehen als %2</translation>
    </message>
    <message>
        <source>%1 (%2): %3, %4 %</source>
        <translation>%1 (%2): %3, %4 %</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>The current assignment. %1</source>
        <translation>Die aktuelle Zuordnung. %1</translation>
    </message>
    <message>
        <source>the picture could not be encoded (%1)</source>
        <translation>das Bild ließ sich nicht kodieren (%1)</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>header, footer and pictures</source>
        <translation>Kopfzeile, Fußzeile und Bilder</translation>
    </message>
    <message>
        <source>cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>borders of the cards</source>
        <translation>Ränder der Karten</translation>
    </message>
    <message>
        <source>borders of the header and footer</source>
        <translation>Ränder der Kopf- und Fußzeile</translation>
    </message>
    <message>
        <source>headings</source>
        <translation>Überschriften</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>edge of the button</source>
        <translation>Rand der Schaltfläche</translation>
    </message>
    <message>
        <source>logo and underlines</source>
        <translation>Logo und Unterstreichungen</translation>
    </message>
    <message>
        <source>links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>%1: %2 %3, %4</source>
        <comment>a part of the page, a scale, its step, the color</comment>
        <translation>%1: %2 %3, %4</translation>
    </message>
    <message>
        <source>Drawn with the color scales. %1</source>
        <translation>Mit den Farbskalen gezeichnet. %1</translation>
    </message>
</context>
<context>
    <name>tintara::preview::CheckPane</name>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>Harmonie</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <source>No warning</source>
        <translation>Keine Warnung</translation>
    </message>
    <message>
        <source>Automatic mode</source>
        <translation>Modus Automatisch</translation>
    </message>
    <message>
        <source>Automatic mode: %1</source>
        <translation>Modus Automatisch: %1</translation>
    </message>
    <message>
        <source>Top is near-neutral: it has no hue to turn, so Left and Right copy Top.</source>
        <translation>Oben ist fast neutral: Es hat keinen Farbton zum Drehen, darum übernehmen Links und Rechts die Farbe von Oben.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>%1 covers %2 % of the photo</source>
        <translation>%1 bedeckt %2 % des Fotos</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Kein Foto</translation>
    </message>
    <message>
        <source>No surface is marked to paint yet: draw a stroke with Top, Left or Right.</source>
        <translation>Noch ist keine Fläche zum Streichen markiert: Ziehen Sie einen Strich mit Oben, Links oder Rechts.</translation>
    </message>
    <message>
        <source>Of the painted surfaces, %1 takes %2 %, %3 %4 % and %5 %6 %: far from 60, 30 and 10 %.</source>
        <translation>Von den gestrichenen Flächen nimmt %1 %2 % ein, %3 %4 % und %5 %6 %: weit entfernt von 60, 30 und 10 %.</translation>
    </message>
    <message>
        <source>Paints</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Use Nearest Paint</source>
        <translation>Nächste Farbe übernehmen</translation>
    </message>
    <message>
        <source>No paint in the fan decks.</source>
        <translation>Keine Farbe in den Farbfächern.</translation>
    </message>
    <message>
        <source>%1: nearest paints %2</source>
        <translation>%1: nächste Farben %2</translation>
    </message>
    <message>
        <source>Use Nearest Paint for %1: %2</source>
        <translation>Nächste Farbe für %1 übernehmen: %2</translation>
    </message>
    <message>
        <source>Use Nearest Paint for %1</source>
        <translation>Nächste Farbe für %1 übernehmen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
</context>
<context>
    <name>tintara::preview::HistoryStrip</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The current entry of the color history</source>
        <translation>Der aktuelle Eintrag im Verlauf der Farben</translation>
    </message>
    <message>
        <source>An entry of the color history: press to show these colors again</source>
        <translation>Ein Eintrag im Verlauf der Farben: drücken, um diese Farben wieder zu zeigen</translation>
    </message>
</context>
<context>
    <name>tintara::preview::PhotoView</name>
    <message>
        <source>Brush:</source>
        <translation>Pinsel:</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Pinselgröße:</translation>
    </message>
    <message>
        <source>Undo Stroke</source>
        <translation>Strich zurücknehmen</translation>
    </message>
    <message>
        <source>Clear Marks</source>
        <translation>Striche löschen</translation>
    </message>
    <message>
        <source>Open a photo of your room, then paint a few strokes on it: Top, Left and Right on the surfaces that take those colors, Keep on what stays as it is (floor, windows, furniture). The scheme is painted on the surfaces with their light and shade.</source>
        <translation>Öffnen Sie ein Foto Ihres Raums und ziehen Sie darauf ein paar Striche: Oben, Links und Rechts auf die Flächen, die diese Farben bekommen, Behalten auf das, was bleibt, wie es ist (Boden, Fenster, Möbel). Das Schema wird mit Licht und Schatten der Flächen aufgetragen.</translation>
    </message>
    <message>
        <source>Open Photo...</source>
        <translation>Foto öffnen …</translation>
    </message>
    <message>
        <source>Save Marks...</source>
        <translation>Markierungen sichern …</translation>
    </message>
    <message>
        <source>Load Marks...</source>
        <translation>Markierungen laden …</translation>
    </message>
    <message>
        <source>The photo “%1” has moved or changed since it was marked. Open it again, or another photo: its marks are kept for it until you clear them.</source>
        <translation>Das Foto „%1“ wurde seit dem Markieren verschoben oder geändert. Öffnen Sie es erneut oder ein anderes Foto: Seine Markierungen bleiben dafür erhalten, bis Sie sie löschen.</translation>
    </message>
    <message>
        <source>Save Marks</source>
        <translation>Markierungen sichern</translation>
    </message>
    <message>
        <source> - marks</source>
        <translation> - Markierungen</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>The marks could not be saved as &quot;%1&quot;: %2</source>
        <translation>Die Markierungen konnten nicht als „%1“ gesichert werden: %2</translation>
    </message>
    <message>
        <source>Load Marks</source>
        <translation>Markierungen laden</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.tif *.tiff *.bmp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.webp *.tif *.tiff *.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a photo, not a picture of marks. Load a picture that Save Marks... wrote, or strokes drawn in pure red, green, blue and another color on a transparent picture.</source>
        <translation>„%1“ ist ein Foto, kein Bild von Markierungen. Laden Sie ein Bild, das Markierungen sichern … geschrieben hat, oder Striche in reinem Rot, Grün, Blau und einer weiteren Farbe auf einem transparenten Bild.</translation>
    </message>
    <message>
        <source>Show Surfaces</source>
        <translation>Flächen zeigen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Hold to see the photo as taken (or hold C on the photo)</source>
        <translation>Gedrückt halten, um das Foto wie aufgenommen zu sehen (oder C auf dem Foto halten)</translation>
    </message>
    <message>
        <source>at the top left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>at the top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>at the top right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>on the left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>in der Mitte</translation>
    </message>
    <message>
        <source>on the right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>at the bottom left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>at the bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>at the bottom right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>%1 % of the photo, %2, is not marked: mark it Keep or with a color. Show Surfaces shows it.</source>
        <translation>%1 % des Fotos, %2, ist nicht markiert: Markieren Sie es mit Behalten oder mit einer Farbe. Flächen zeigen zeigt es.</translation>
    </message>
</context>
<context>
    <name>tintara::selfTest</name>
    <message>
        <source>Asks the maker&apos;s web site whether a newer version is out</source>
        <translation>Fragt auf der Website des Herstellers, ob es eine neuere Version gibt</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation>Selbsttest</translation>
    </message>
</context>
<context>
    <name>tintara::updateWindow</name>
    <message>
        <source>How the update check is going</source>
        <translation>Wie weit die Suche nach Updates ist</translation>
    </message>
    <message>
        <source>Update check progress</source>
        <translation>Fortschritt der Suche nach Updates</translation>
    </message>
    <message>
        <source>Stops the update check</source>
        <translation>Bricht die Suche nach Updates ab</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Diese Version ist aktuell.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Sie verwenden die aktuelle Version. Es gibt kein Update.</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) </source>
        <translation>Version %1 ist jetzt erhältlich. (Sie verwenden Version %2.) </translation>
    </message>
    <message>
        <source>This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Das Upgrade ist kostenlos. Möchten Sie dieses Update automatisch herunterladen (mit Ihrem Webbrowser)?</translation>
    </message>
    <message>
        <source>This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Das Upgrade ist kostenpflichtig. Möchten Sie die Testversion automatisch herunterladen (mit Ihrem Webbrowser)?</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>Neue Version erhältlich!</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Zur Website</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Bei der Verbindung mit der Website ist ein Fehler aufgetreten. Bitte versuchen Sie es später erneut. (Code: %1)</translation>
    </message>
    <message>
        <source>The update information from the website is larger than 1 MiB and was not read. Please try again later.</source>
        <translation>Die Update-Informationen der Website sind größer als 1 MiB und wurden nicht gelesen. Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
</TS>
