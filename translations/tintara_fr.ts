<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 Quillfen -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->

<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l’aide, options propres à Qt comprises.</translation>
    </message>
</context>
<context>
    <name>tintara::AboutBox</name>
    <message>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>Écrire à l’auteure</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visiter le site</translation>
    </message>
    <message>
        <source>Developed by
Elinor Vasquez

Sr. Beta Tester
Tobias Renner</source>
        <translation>Développé par
Elinor Vasquez

Testeur principal
Tobias Renner</translation>
    </message>
    <message>
        <source>Tintara</source>
        <translation>Tintara</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Support Quillfen</source>
        <translation>Soutenir Quillfen</translation>
    </message>
    <message>
        <source>Writes to the author with your mail program</source>
        <translation>Écrit à l’auteure avec votre logiciel de courrier</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the web browser</source>
        <translation>Ouvre le site de l’éditeur dans le navigateur web</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Opens the store&apos;s order page in the web browser</source>
        <translation>Ouvre la page de commande de la boutique dans le navigateur web</translation>
    </message>
</context>
<context>
    <name>tintara::App</name>
    <message>
        <source>Export Scheme</source>
        <translation>Exporter le schéma</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Exporter la bibliothèque</translation>
    </message>
</context>
<context>
    <name>tintara::Card</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>%1 — %2; %3</source>
        <translation>%1 — %2&#xa0;; %3</translation>
    </message>
    <message>
        <source>Tintara cannot draw cards: %1</source>
        <translation>Tintara ne peut pas dessiner de cartes&#xa0;: %1</translation>
    </message>
    <message>
        <source>a card is drawn only by a program that has made its GUI application</source>
        <translation>seul un programme qui a créé son application graphique dessine une carte</translation>
    </message>
    <message>
        <source>the card&apos;s picture could not be made</source>
        <translation>l’image de la carte n’a pas pu être créée</translation>
    </message>
</context>
<context>
    <name>tintara::Check</name>
    <message>
        <source>passes AAA</source>
        <translation>conforme AAA</translation>
    </message>
    <message>
        <source>passes AA</source>
        <translation>conforme AA</translation>
    </message>
    <message>
        <source>large text only</source>
        <translation>grand texte seulement</translation>
    </message>
    <message>
        <source>7:1 or more: enough for text of any size at level AAA.</source>
        <translation>7:1 ou plus&#xa0;: suffisant pour du texte de toute taille au niveau AAA.</translation>
    </message>
    <message>
        <source>4.5:1 or more: enough for text of any size at level AA, and for large text at AAA.</source>
        <translation>4,5:1 ou plus&#xa0;: suffisant pour du texte de toute taille au niveau AA, et pour le grand texte au niveau AAA.</translation>
    </message>
    <message>
        <source>3:1 or more: enough for large text (18 pt, or 14 pt bold) at level AA and for non-text parts such as icons and borders, not for body text.</source>
        <translation>3:1 ou plus&#xa0;: suffisant pour le grand texte (18&#xa0;pt, ou 14&#xa0;pt en gras) au niveau AA et pour les éléments non textuels comme les icônes et les bordures, pas pour le texte courant.</translation>
    </message>
    <message>
        <source>Under 3:1: too low for text and for non-text parts.</source>
        <translation>Moins de 3:1&#xa0;: trop faible pour le texte et pour les éléments non textuels.</translation>
    </message>
    <message>
        <source>distinguishable as adjacent surfaces</source>
        <translation>distinctes en surfaces voisines</translation>
    </message>
    <message>
        <source>distinguishable only over large areas or in bright rooms</source>
        <translation>distinctes seulement sur de grandes surfaces ou dans une pièce claire</translation>
    </message>
    <message>
        <source>too close for adjacent surfaces</source>
        <translation>trop proches pour des surfaces voisines</translation>
    </message>
    <message>
        <source>Artist&apos;s wheel</source>
        <translation>Cercle du peintre</translation>
    </message>
    <message>
        <source>Perceptual wheel</source>
        <translation>Cercle perceptuel</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>Cercle chromatique</translation>
    </message>
    <message>
        <source>analogous</source>
        <translation>analogue</translation>
    </message>
    <message>
        <source>complementary</source>
        <translation>complémentaire</translation>
    </message>
    <message>
        <source>split-complementary</source>
        <translation>complémentaire adjacente</translation>
    </message>
    <message>
        <source>triadic</source>
        <translation>triadique</translation>
    </message>
    <message>
        <source>monochromatic</source>
        <translation>monochrome</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>only one color has a hue: no harmony to judge</source>
        <translation>une seule couleur a une teinte&#xa0;: pas d’harmonie à juger</translation>
    </message>
    <message>
        <source>no color has a hue: no harmony to judge</source>
        <translation>aucune couleur n’a de teinte&#xa0;: pas d’harmonie à juger</translation>
    </message>
    <message>
        <source>exact %1</source>
        <translation>%1 exacte</translation>
    </message>
    <message>
        <source>%1, %2° off</source>
        <translation>%1, écart de %2°</translation>
    </message>
    <message>
        <source>close to %1 (%2° off)</source>
        <translation>presque %1 (écart de %2°)</translation>
    </message>
    <message>
        <source>no classic harmony (closest: %1, %2° off)</source>
        <translation>pas d’harmonie classique (la plus proche&#xa0;: %1, écart de %2°)</translation>
    </message>
    <message>
        <source>two colors: %1</source>
        <translation>deux couleurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>color %1</source>
        <translation>couleur %1</translation>
    </message>
    <message>
        <source>%1; %2 set aside as near-neutral</source>
        <translation>%1&#xa0;; quasi neutre, donc non compté&#xa0;: %2</translation>
    </message>
    <message>
        <source>indistinguishable</source>
        <translation>indiscernables</translation>
    </message>
    <message>
        <source>nearly indistinguishable</source>
        <translation>presque indiscernables</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>protanopie</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>deutéranopie</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>tritanopie</translation>
    </message>
    <message>
        <source>%1: #%2</source>
        <translation>%1&#xa0;: #%2</translation>
    </message>
    <message>
        <source>Check of the scheme</source>
        <translation>Vérification du schéma</translation>
    </message>
    <message>
        <source>Check of the scheme &quot;%1&quot;</source>
        <translation>Vérification du schéma «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>%1:1</source>
        <translation>%1:1</translation>
    </message>
    <message>
        <source>estimated from the screen color; a paint maker&apos;s measured LRV is the real figure</source>
        <translation>estimée d’après la couleur à l’écran&#xa0;; la LRV mesurée par le fabricant de peinture fait foi</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>%1: hex %2</source>
        <translation>%1&#xa0;: hex %2</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>TSV</translation>
    </message>
    <message>
        <source>%1°, %2 %, %3 %</source>
        <translation>%1°, %2&#xa0;%, %3&#xa0;%</translation>
    </message>
    <message>
        <source>%1 in HSV: hue %2 degrees, saturation %3 percent, value %4 percent</source>
        <translation>%1 en TSV&#xa0;: teinte %2 degrés, saturation %3 pour cent, valeur %4 pour cent</translation>
    </message>
    <message>
        <source>no hue, %1 %, %2 %</source>
        <translation>sans teinte, %1&#xa0;%, %2&#xa0;%</translation>
    </message>
    <message>
        <source>%1 in HSV: no hue, saturation %2 percent, value %3 percent</source>
        <translation>%1 en TSV&#xa0;: sans teinte, saturation %2 pour cent, valeur %3 pour cent</translation>
    </message>
    <message>
        <source>Oklch</source>
        <translation>Oklch</translation>
    </message>
    <message>
        <source>%1 in Oklch: lightness %2, chroma %3, no hue</source>
        <translation>%1 en Oklch&#xa0;: clarté %2, chroma %3, sans teinte</translation>
    </message>
    <message>
        <source>%1 in Oklch: lightness %2, chroma %3, hue %4 degrees</source>
        <translation>%1 en Oklch&#xa0;: clarté %2, chroma %3, teinte %4 degrés</translation>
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
        <translation>%1 en CIELAB&#xa0;: L étoile %2, a étoile %3, b étoile %4</translation>
    </message>
    <message>
        <source>LRV (estimate)</source>
        <translation>LRV (estimée)</translation>
    </message>
    <message>
        <source>%1: estimated light reflectance value %2, from the screen color</source>
        <translation>%1&#xa0;: valeur de réflexion lumineuse estimée %2, d’après la couleur à l’écran</translation>
    </message>
    <message>
        <source>ΔL*</source>
        <translation>ΔL*</translation>
    </message>
    <message>
        <source>Lightness difference of %1: %2</source>
        <translation>Écart de clarté de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>LRV difference</source>
        <translation>Écart de LRV</translation>
    </message>
    <message>
        <source>LRV difference of %1: %2, %3</source>
        <translation>Écart de LRV de %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>ΔE00</source>
        <translation>ΔE00</translation>
    </message>
    <message>
        <source>Color difference of %1: %2</source>
        <translation>Écart de couleur de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Color difference of %1: %2, %3</source>
        <translation>Écart de couleur de %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>hard to tell apart with %1</source>
        <translation>difficiles à distinguer en cas de %1</translation>
    </message>
    <message>
        <source>ΔE00 in color vision</source>
        <translation>ΔE00 selon la vision</translation>
    </message>
    <message>
        <source>Color difference of %1 with %2</source>
        <translation>Écart de couleur de %1 selon la vision&#xa0;: %2</translation>
    </message>
    <message>
        <source>Color difference of %1 with %2; %3</source>
        <translation>Écart de couleur de %1 selon la vision&#xa0;: %2&#xa0;; %3</translation>
    </message>
    <message>
        <source>Harmony, %1: %2</source>
        <translation>Harmonie, %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>Harmonie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>%1: nearest name %2</source>
        <translation>%1&#xa0;: nom le plus proche %2</translation>
    </message>
    <message>
        <source>LRV (measured)</source>
        <translation>LRV (mesurée)</translation>
    </message>
    <message>
        <source>%1 measured (%2)</source>
        <translation>%1 mesurée (%2)</translation>
    </message>
    <message>
        <source>%1: light reflectance value %2, measured by the maker (%3)</source>
        <translation>%1&#xa0;: valeur de réflexion de la lumière %2, mesurée par le fabricant (%3)</translation>
    </message>
    <message>
        <source>too low for text</source>
        <translation>trop faible pour du texte</translation>
    </message>
    <message>
        <source>normal vision</source>
        <translation>vision normale</translation>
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
        <translation>pas pour du texte</translation>
    </message>
    <message>
        <source>As text on each other (WCAG contrast: AA %1, AAA %2, large text %3)</source>
        <translation>En texte l’une sur l’autre (contraste WCAG&#xa0;: AA %1, AAA %2, grand texte %3)</translation>
    </message>
    <message>
        <source>As adjacent surfaces (LRV difference %1)</source>
        <translation>En surfaces voisines (écart de LRV %1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>stand apart: %1</source>
        <translation>se distinguent&#xa0;: %1</translation>
    </message>
    <message>
        <source>too close: %1</source>
        <translation>trop proches&#xa0;: %1</translation>
    </message>
    <message>
        <source>For color-blind eyes (ΔE00 ≥ %1 under %2)</source>
        <translation>Pour les yeux daltoniens (ΔE00 ≥ %1 en cas de %2)</translation>
    </message>
    <message>
        <source>%1 (%2 %3)</source>
        <translation>%1 (%2 %3)</translation>
    </message>
    <message>
        <source>distinct</source>
        <translation>distinctes</translation>
    </message>
    <message>
        <source>not distinct: %1</source>
        <translation>non distinctes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Harmony (within %1°)</source>
        <translation>Harmonie (à %1° près)</translation>
    </message>
    <message>
        <source>fewer than two colors have a hue: no harmony to judge</source>
        <translation>moins de deux couleurs ont une teinte&#xa0;: pas d’harmonie à juger</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Text contrast</source>
        <translation>Contraste du texte</translation>
    </message>
    <message>
        <source>Text contrast of %1: %2 to 1, %3</source>
        <translation>Contraste du texte de %1&#xa0;: %2 pour 1, %3</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
</context>
<context>
    <name>tintara::ColorsFromPictureWindow</name>
    <message>
        <source>Chooses a picture to take three colors from</source>
        <translation>Choisit une image dont prendre trois couleurs</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>The picture with a marker on each color taken: 1, 2 and 3 choose a marker, the arrow keys move it</source>
        <translation>L’image avec un repère sur chaque couleur prise&#xa0;: 1, 2 et 3 choisissent un repère, les flèches le déplacent</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Que faire</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Ambiance</translation>
    </message>
    <message>
        <source>Which of the picture&apos;s colors are taken: the largest, or the most vivid, muted, light or dark</source>
        <translation>Quelles couleurs de l’image sont prises&#xa0;: les plus grandes, ou les plus vives, feutrées, claires ou sombres</translation>
    </message>
    <message>
        <source>A white or black that holds the picture&apos;s border counts for little, as behind a product photographed on a plain background</source>
        <translation>Un blanc ou un noir qui occupe le bord de l’image compte peu, comme derrière un produit photographié sur un fond uni</translation>
    </message>
    <message>
        <source>Top&apos;s color</source>
        <translation>Couleur de Haut</translation>
    </message>
    <message>
        <source>Left&apos;s color</source>
        <translation>Couleur de Gauche</translation>
    </message>
    <message>
        <source>Right&apos;s color</source>
        <translation>Couleur de Droite</translation>
    </message>
    <message>
        <source>Puts the three colors into the main window&apos;s panels</source>
        <translation>Met les trois couleurs dans les panneaux de la fenêtre principale</translation>
    </message>
    <message>
        <source>Moods</source>
        <translation>Ambiances</translation>
    </message>
    <message>
        <source>Colors from Picture</source>
        <translation>Couleurs d’une image</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Ouvrir une image…</translation>
    </message>
    <message>
        <source>Open a picture you like (a photograph, a fabric, a painting): Tintara finds its three main colors. Drag a marker to take another color.</source>
        <translation>Ouvrez une image que vous aimez (une photo, un tissu, une peinture)&#xa0;: Tintara trouve ses trois couleurs principales. Faites glisser un repère pour prendre une autre couleur.</translation>
    </message>
    <message>
        <source>Mood:</source>
        <translation>Ambiance&#xa0;:</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Telles quelles</translation>
    </message>
    <message>
        <source>Vivid</source>
        <translation>Vive</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Feutrée</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claire</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Count a plain white or black background less</source>
        <translation>Compter moins un fond uni blanc ou noir</translation>
    </message>
    <message>
        <source>Use Colors</source>
        <translation>Utiliser les couleurs</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp *.gif)</source>
        <translation>Images (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Colors from Picture - %1</source>
        <translation>Couleurs d’une image – %1</translation>
    </message>
    <message>
        <source>No picture yet.</source>
        <translation>Pas encore d’image.</translation>
    </message>
    <message>
        <source>%1: %2 % of the picture, #%3</source>
        <translation>%1&#xa0;: %2 % de l’image, #%3</translation>
    </message>
    <message>
        <source>The picture holds fewer than three colors.</source>
        <translation>L’image contient moins de trois couleurs.</translation>
    </message>
    <message>
        <source>Top&apos;s swatch</source>
        <translation>Échantillon de Haut</translation>
    </message>
    <message>
        <source>Left&apos;s swatch</source>
        <translation>Échantillon de Gauche</translation>
    </message>
    <message>
        <source>Right&apos;s swatch</source>
        <translation>Échantillon de Droite</translation>
    </message>
</context>
<context>
    <name>tintara::CommandLine</name>
    <message>
        <source>%1 (see tintara --help)</source>
        <translation>%1 (voir tintara --help)</translation>
    </message>
    <message>
        <source>Export every scheme of the library that has a name or a color other than black.</source>
        <translation>Exporter chaque schéma de la bibliothèque qui a un nom ou une couleur autre que le noir.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d’écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>give either --scheme N or --all</source>
        <translation>indiquez soit --scheme N, soit --all</translation>
    </message>
    <message>
        <source>the scheme number must be 1 to %1, not &quot;%2&quot;</source>
        <translation>le numéro de schéma doit aller de 1 à %1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output demande un nom de fichier</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>ignoring unknown option &quot;%1&quot;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;» ignorée</translation>
    </message>
    <message>
        <source>ignoring unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;» ignoré</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>unknown pair &quot;%1&quot;: use top-left, top-right or left-right</source>
        <translation>paire inconnue «&#xa0;%1&#xa0;»&#xa0;: utilisez top-left, top-right ou left-right</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no contrast requirement: give PAIR=LEVEL, such as top-left=AA</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une exigence de contraste&#xa0;: indiquez PAIRE=NIVEAU, par exemple top-left=AA</translation>
    </message>
    <message>
        <source>unknown contrast level &quot;%1&quot;: use 3, AA or AAA</source>
        <translation>niveau de contraste inconnu «&#xa0;%1&#xa0;»&#xa0;: utilisez 3, AA ou AAA</translation>
    </message>
    <message>
        <source>unknown requirement &quot;%1&quot;: use PAIR=LEVEL, lrv:PAIR or color-blind-safe</source>
        <translation>exigence inconnue «&#xa0;%1&#xa0;»&#xa0;: utilisez PAIRE=NIVEAU, lrv:PAIRE ou color-blind-safe</translation>
    </message>
    <message>
        <source>%1: contrast %2, LRV difference %3</source>
        <translation>%1&#xa0;: contraste %2, écart de LRV %3</translation>
    </message>
    <message>
        <source>--%1 needs a color in hex, such as #FF8000, not &quot;%2&quot;</source>
        <translation>--%1 attend une couleur en hexadécimal, par exemple #FF8000, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--top, --left and --right leave no panel to suggest: give two at most</source>
        <translation>--top, --left et --right ne laissent aucun panneau à suggérer&#xa0;: donnez-en deux au plus</translation>
    </message>
    <message>
        <source>unknown harmony &quot;%1&quot;: use any, monochromatic, analogous, complementary, split-complementary or triadic</source>
        <translation>harmonie inconnue «&#xa0;%1&#xa0;»&#xa0;: utilisez any, monochromatic, analogous, complementary, split-complementary ou triadic</translation>
    </message>
    <message>
        <source>unknown wheel &quot;%1&quot;: use color, artist or perceptual</source>
        <translation>cercle inconnu «&#xa0;%1&#xa0;»&#xa0;: utilisez color, artist ou perceptual</translation>
    </message>
    <message>
        <source>unknown mood &quot;%1&quot;: use any, muted, vivid, light or dark</source>
        <translation>ambiance inconnue «&#xa0;%1&#xa0;»&#xa0;: utilisez any, muted, vivid, light ou dark</translation>
    </message>
    <message>
        <source>the count must be 1 to %1, not &quot;%2&quot;</source>
        <translation>le nombre doit aller de 1 à %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>the seed must be a whole number 0 to %1, not &quot;%2&quot;</source>
        <translation>la graine doit être un nombre entier de 0 à %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Tintara suggestions</source>
        <translation>Suggestions de Tintara</translation>
    </message>
    <message>
        <source>Suggestion %1</source>
        <translation>Suggestion %1</translation>
    </message>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>le fichier dépasse 16 Mio</translation>
    </message>
    <message>
        <source>the file holds fewer than three colors</source>
        <translation>le fichier contient moins de trois couleurs</translation>
    </message>
    <message>
        <source>%1: the contrast is %2, below %3</source>
        <translation>%1&#xa0;: le contraste est de %2, en dessous de %3</translation>
    </message>
    <message>
        <source>%1: the LRV difference is %2, below %3</source>
        <translation>%1&#xa0;: l’écart de LRV est de %2, en dessous de %3</translation>
    </message>
    <message>
        <source>%1: not color-blind safe, the CIEDE2000 difference is %2 with %3, below %4</source>
        <translation>%1&#xa0;: pas sûr pour les daltoniens, l’écart CIEDE2000 est de %2 avec %3, en dessous de %4</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: use text or json</source>
        <translation>format inconnu «&#xa0;%1&#xa0;»&#xa0;: utilisez text ou json</translation>
    </message>
    <message>
        <source>give one of --scheme N, --colors HEX,HEX,HEX or a palette file</source>
        <translation>indiquez --scheme N, --colors HEX,HEX,HEX ou un fichier de palette, un seul des trois</translation>
    </message>
    <message>
        <source>--colors needs three colors in hex separated by commas, such as #FFFFFF,#777777,#060606, not &quot;%1&quot;</source>
        <translation>--colors attend trois couleurs en hexadécimal séparées par des virgules, par exemple #FFFFFF,#777777,#060606, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Keep Top at the color HEX (--suggest).</source>
        <translation>Garder Haut à la couleur HEX (--suggest).</translation>
    </message>
    <message>
        <source>Keep Left at the color HEX (--suggest).</source>
        <translation>Garder Gauche à la couleur HEX (--suggest).</translation>
    </message>
    <message>
        <source>Keep Right at the color HEX (--suggest).</source>
        <translation>Garder Droite à la couleur HEX (--suggest).</translation>
    </message>
    <message>
        <source>Suggest this harmony: any, monochromatic, analogous, complementary, split-complementary or triadic.</source>
        <translation>Suggérer cette harmonie&#xa0;: any, monochromatic, analogous, complementary, split-complementary ou triadic.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>The wheel the harmony is judged on: color, artist or perceptual.</source>
        <translation>Le cercle sur lequel l’harmonie est jugée&#xa0;: color, artist ou perceptual.</translation>
    </message>
    <message>
        <source>Require the contrast LEVEL (3, AA or AAA) for PAIR (top-left, top-right or left-right); may be repeated.</source>
        <translation>Exiger le contraste LEVEL (3, AA ou AAA) pour PAIR (top-left, top-right ou left-right)&#xa0;; répétable.</translation>
    </message>
    <message>
        <source>Require an LRV difference of 30 for PAIR; may be repeated.</source>
        <translation>Exiger un écart de LRV de 30 pour PAIR&#xa0;; répétable.</translation>
    </message>
    <message>
        <source>Require every pair to stay apart under each color-vision deficiency.</source>
        <translation>Exiger que chaque paire reste distincte avec chaque anomalie de la vision des couleurs.</translation>
    </message>
    <message>
        <source>Suggest at most N schemes, 1 to 12.</source>
        <translation>Suggérer au plus N schémas, de 1 à 12.</translation>
    </message>
    <message>
        <source>The same seed N gives the same suggestions; without it each run gives others.</source>
        <translation>La même graine N donne les mêmes suggestions&#xa0;; sans elle, chaque appel en donne d’autres.</translation>
    </message>
    <message>
        <source>Check a scheme: --scheme N, --colors HEX,HEX,HEX or the first three colors of a palette FILE.</source>
        <translation>Vérifier un schéma&#xa0;: --scheme N, --colors HEX,HEX,HEX ou les trois premières couleurs d’un fichier de palette FILE.</translation>
    </message>
    <message>
        <source>Fail the check unless REQUIREMENT holds: PAIR=LEVEL, lrv:PAIR or color-blind-safe; may be repeated.</source>
        <translation>Faire échouer la vérification si REQUIREMENT n’est pas rempli&#xa0;: PAIR=LEVEL, lrv:PAIR ou color-blind-safe&#xa0;; répétable.</translation>
    </message>
    <message>
        <source>REQUIREMENT</source>
        <translation>EXIGENCE</translation>
    </message>
    <message>
        <source>The palette file --check checks.</source>
        <translation>Le fichier de palette que vérifie --check.</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 va avec %2</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <translation>%1 ne va pas avec %2</translation>
    </message>
    <message>
        <source>Tintara cannot open its windows: %1</source>
        <translation>Tintara ne peut pas ouvrir ses fenêtres&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown mood &quot;%1&quot;: use as-found, vivid, muted, light or dark</source>
        <translation>ambiance inconnue «&#xa0;%1&#xa0;»&#xa0;: utilisez as-found, vivid, muted, light ou dark</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds fewer than three colors</source>
        <translation>«&#xa0;%1&#xa0;» contient moins de trois couleurs</translation>
    </message>
    <message>
        <source>Suggest colors of a mood: any, muted, vivid, light or dark; with --colors-from, take the colors of a mood: as-found (the largest surfaces), vivid, muted, light or dark.</source>
        <translation>Suggérer des couleurs d’une ambiance&#xa0;: any, muted, vivid, light ou dark&#xa0;; avec --colors-from, prendre les couleurs d’une ambiance&#xa0;: as-found (les plus grandes surfaces), vivid, muted, light ou dark.</translation>
    </message>
    <message>
        <source>Print the three colors of a PICTURE (JPEG, PNG, WebP, TIFF, BMP or GIF) and the share of the picture each stands for, the largest first, as Top, Left and Right take them.</source>
        <translation>Afficher les trois couleurs d’une IMAGE (JPEG, PNG, WebP, TIFF, BMP ou GIF) et la part de l’image que chacune représente, la plus grande d’abord, comme Haut, Gauche et Droite les prennent.</translation>
    </message>
    <message>
        <source>PICTURE</source>
        <translation>IMAGE</translation>
    </message>
    <message>
        <source>Count a white or black background in full (--colors-from); otherwise it counts for little.</source>
        <translation>Compter entièrement un fond blanc ou noir (--colors-from)&#xa0;; sinon il compte peu.</translation>
    </message>
    <message>
        <source>the library holds no scheme with a name or a color other than black: nothing is exported</source>
        <translation>la bibliothèque ne contient aucun schéma avec un nom ou une couleur autre que le noir&#xa0;: rien n’est exporté</translation>
    </message>
    <message numerus="yes">
        <source>names shortened to fit the line a palette reader takes, each ending in &quot;…&quot;: %n</source>
        <translation>
            <numerusform>noms raccourcis pour tenir dans la ligne que lit un lecteur de palettes, chacun finissant par «&#xa0;…&#xa0;»&#xa0;: %n</numerusform>
            <numerusform>noms raccourcis pour tenir dans la ligne que lit un lecteur de palettes, chacun finissant par «&#xa0;…&#xa0;»&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Print in FORMAT: text, css, tokens, tokens-hex or gpl with --suggest and --colors-from; text or json with --check.</source>
        <translation>Afficher au FORMAT&#xa0;: text, css, tokens, tokens-hex ou gpl avec --suggest et --colors-from&#xa0;; text ou json avec --check.</translation>
    </message>
    <message>
        <source>give one of --scheme N or --colors HEX,HEX,HEX</source>
        <translation>donnez --scheme N ou --colors HEX,HEX,HEX</translation>
    </message>
    <message>
        <source>a PNG picture is binary and is not written to a terminal: give --output FILE or redirect standard output</source>
        <translation>une image PNG est binaire et n’est pas écrite dans un terminal&#xa0;: donnez --output FICHIER ou redirigez la sortie standard</translation>
    </message>
    <message>
        <source>the marks hold no stroke: the photo is written as it is</source>
        <translation>les marques ne contiennent aucun trait&#xa0;: la photo est écrite telle quelle</translation>
    </message>
    <message>
        <source>Write a room PHOTO recolored with a scheme (--scheme N or --colors), its light and shade kept, as a PNG picture of the photo&apos;s size.</source>
        <translation>Écrire une PHOTO de pièce recolorée avec un schéma (--scheme N ou --colors), ses lumières et ses ombres gardées, en image PNG à la taille de la photo.</translation>
    </message>
    <message>
        <source>PHOTO</source>
        <translation>PHOTO</translation>
    </message>
    <message>
        <source>MARKS</source>
        <translation>MARQUES</translation>
    </message>
    <message>
        <source>--render-room needs --marks MARKS, a picture of the strokes</source>
        <translation>--render-room demande --marks MARQUES, une image des traits</translation>
    </message>
    <message>
        <source>unknown vision &quot;%1&quot;: use normal, protanopia, deuteranopia, tritanopia or achromatopsia</source>
        <translation>vision «&#xa0;%1&#xa0;» inconnue&#xa0;: utilisez normal, protanopia, deuteranopia, tritanopia ou achromatopsia</translation>
    </message>
    <message>
        <source>unknown light &quot;%1&quot;: use daylight, warm or cool-daylight</source>
        <translation>lumière «&#xa0;%1&#xa0;» inconnue&#xa0;: utilisez daylight, warm ou cool-daylight</translation>
    </message>
    <message>
        <source>Show the room as seen with a color-vision deficiency (--render-room): normal, protanopia, deuteranopia, tritanopia or achromatopsia.</source>
        <translation>Montrer la pièce telle que la voit une personne atteinte d’un trouble de la vision des couleurs (--render-room)&#xa0;: normal, protanopia, deuteranopia, tritanopia ou achromatopsia.</translation>
    </message>
    <message>
        <source>Show the room under a light (--render-room): daylight, warm or cool-daylight.</source>
        <translation>Montrer la pièce sous une lumière (--render-room)&#xa0;: daylight, warm ou cool-daylight.</translation>
    </message>
    <message>
        <source>The strokes that mark the photo&apos;s surfaces for --render-room: a picture in which pure red marks Top, green Left, blue Right, any other opaque color what is kept, and transparency nothing.</source>
        <translation>Les traits qui marquent les surfaces de la photo pour --render-room&#xa0;: une image où le rouge pur marque Haut, le vert Gauche, le bleu Droite, toute autre couleur opaque ce qui est gardé, et la transparence rien.</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: use one of %2</source>
        <translation>format inconnu «&#xa0;%1&#xa0;»&#xa0;: utilisez l’un de %2</translation>
    </message>
    <message>
        <source>%1 files are binary and are not written to a terminal: give --output FILE or redirect standard output</source>
        <translation>les fichiers %1 sont binaires et ne sont pas écrits sur un terminal&#xa0;: indiquez --output FICHIER ou redirigez la sortie standard</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: use one of text, %2</source>
        <translation>format inconnu «&#xa0;%1&#xa0;»&#xa0;: utilisez l’un de text, %2</translation>
    </message>
    <message>
        <source>Tintara reads colors from these files: %1</source>
        <translation>Tintara lit les couleurs de ces fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Export in FORMAT: %1.</source>
        <translation>Exporter au FORMAT&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Write the export to FILE instead of standard output (&quot;-&quot; is standard output). Binary formats (%1) are not written to a terminal.</source>
        <translation>Écrire l’export dans FICHIER au lieu de la sortie standard («&#xa0;-&#xa0;» est la sortie standard). Les formats binaires (%1) ne sont pas écrits sur un terminal.</translation>
    </message>
    <message>
        <source>--import needs --scheme N, the scheme it goes into</source>
        <translation>--import demande --scheme N, le schéma où vont les couleurs</translation>
    </message>
    <message>
        <source>--import needs a file name</source>
        <translation>--import demande un nom de fichier</translation>
    </message>
    <message>
        <source>another Tintara uses the preferences folder %1 but does not answer; try again in a moment</source>
        <translation>un autre Tintara utilise le dossier des préférences %1 mais ne répond pas&#xa0;; réessayez dans un instant</translation>
    </message>
    <message>
        <source>Put the first three colors of a palette FILE (or the scheme of a file Tintara exported, with its name and notes) into scheme N of the library (--scheme N), as Import Colors and Save Scheme do; a running Tintara does it in its window.</source>
        <translation>Placer les trois premières couleurs d’un fichier de palette FICHIER (ou le schéma d’un fichier exporté par Tintara, avec son nom et ses notes) dans le schéma N de la bibliothèque (--scheme N), comme le font «&#xa0;Importer des couleurs&#xa0;» et «&#xa0;Enregistrer&#xa0;»&#xa0;; un Tintara en cours d’exécution le fait dans sa fenêtre.</translation>
    </message>
    <message>
        <source>%1 holds more than Tintara keeps and no copy of it could be made (%2): it is left as it is</source>
        <translation>%1 contient plus que ce que Tintara conserve et aucune copie n’a pu en être faite (%2)&#xa0;: il reste tel quel</translation>
    </message>
    <message>
        <source>%1 held more than Tintara keeps; it is kept as it was in %2</source>
        <translation>%1 contenait plus que ce que Tintara conserve&#xa0;; une copie telle qu’il était est gardée dans %2</translation>
    </message>
    <message>
        <source>%1 holds more than Tintara could take over and is kept where it is</source>
        <translation>%1 contient plus que ce que Tintara a pu reprendre et reste où il est</translation>
    </message>
    <message>
        <source>cannot import %1: %2</source>
        <translation>impossible d’importer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 holds no color Tintara can take</source>
        <translation>%1 ne contient aucune couleur que Tintara puisse prendre</translation>
    </message>
    <message>
        <source>a scheme card shows one scheme: give --scheme N</source>
        <translation>une carte de schéma montre un seul schéma&#xa0;: donnez --scheme N</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a photo, not a picture of marks: give the strokes, drawn in pure red, green, blue and another color on a transparent picture (the window&apos;s Save Marks... writes one)</source>
        <translation>«&#xa0;%1&#xa0;» est une photo, pas une image de marques&#xa0;: donnez les traits, dessinés en rouge, vert et bleu purs et une autre couleur sur une image transparente (Enregistrer les marques… de la fenêtre en écrit une)</translation>
    </message>
    <message>
        <source>the marks (%1 x %2) are of another shape than the photo (%3 x %4): they are stretched to it</source>
        <translation>les marques (%1 x %2) n’ont pas la forme de la photo (%3 x %4)&#xa0;: elles sont étirées à sa forme</translation>
    </message>
    <message>
        <source>give either --scheme N or --colors HEX,HEX,HEX</source>
        <translation>indiquez soit --scheme N, soit --colors HEX,HEX,HEX</translation>
    </message>
    <message>
        <source>Tintara designs schemes of three colors. Without opening a window, --export writes schemes of your library to a palette file, --suggest suggests schemes that meet requirements, --check checks a scheme&apos;s colors, --colors-from takes them from a picture, --import puts a palette file&apos;s colors into a scheme of the library and --scales makes each color a scale of tints and shades.</source>
        <translation>Tintara compose des schémas de trois couleurs. Sans ouvrir de fenêtre, --export écrit des schémas de votre bibliothèque dans un fichier de palette, --suggest suggère des schémas qui remplissent des exigences, --check vérifie les couleurs d’un schéma, --colors-from les prend dans une image, --import place les couleurs d’un fichier de palette dans un schéma de la bibliothèque et --scales fait de chaque couleur une gamme de teintes claires et foncées.</translation>
    </message>
    <message>
        <source>Export, check, make the scales of or import into scheme N of the library, 1 to 28.</source>
        <translation>Exporter ou vérifier le schéma N de la bibliothèque, en faire les gammes, ou y importer, de 1 à 28.</translation>
    </message>
    <message>
        <source>Check the colors of Top, Left and Right, in hex, or make their scales.</source>
        <translation>Vérifier les couleurs de Haut, Gauche et Droite, en hexadécimal, ou en faire les gammes.</translation>
    </message>
    <message>
        <source>Print the color scales of a scheme (--scheme N or --colors): Top, Left, Right and a neutral scale, each of eleven steps, 50 to 950, whose contrast against the background is fixed; in FORMAT (--format text, gpl, ase, css, tokens, tokens-hex, hex, scss, tailwind-js or tailwind-css).</source>
        <translation>Afficher les gammes de couleurs d’un schéma (--scheme N ou --colors)&#xa0;: Haut, Gauche, Droite et une gamme neutre, chacune de onze paliers, de 50 à 950, dont le contraste avec le fond est fixé&#xa0;; au FORMAT (--format text, gpl, ase, css, tokens, tokens-hex, hex, scss, tailwind-js ou tailwind-css).</translation>
    </message>
    <message>
        <source>The background the scales&apos; contrasts are measured against (--scales); white when not given. On a dark one, 50 is the darkest step.</source>
        <translation>Le fond sur lequel les contrastes des gammes sont mesurés (--scales)&#xa0;; blanc s’il n’est pas donné. Sur un fond sombre, 50 est le palier le plus foncé.</translation>
    </message>
    <message>
        <source>give only one of --export, --suggest, --check, --colors-from, --render-room, --import and --scales</source>
        <translation>donnez une seule des options --export, --suggest, --check, --colors-from, --render-room, --import et --scales</translation>
    </message>
    <message>
        <source>give --export FORMAT, --suggest, --check, --colors-from PICTURE, --render-room PHOTO, --import FILE or --scales</source>
        <translation>donnez --export FORMAT, --suggest, --check, --colors-from IMAGE, --render-room PHOTO, --import FICHIER ou --scales</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>%1&apos;s own color</source>
        <translation>couleur propre de %1</translation>
    </message>
    <message>
        <source>cannot reach %1</source>
        <translation>n’atteint pas %1</translation>
    </message>
    <message>
        <source>moved to keep the order, short of %1</source>
        <translation>déplacé pour garder l’ordre, en deçà de %1</translation>
    </message>
    <message>
        <source>Color scales of %1 on %2</source>
        <translation>Gammes de couleurs de %1 sur %2</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; for --scales: use one of %2</source>
        <translation>format inconnu «&#xa0;%1&#xa0;» pour --scales&#xa0;: utilisez l’un de %2</translation>
    </message>
    <message>
        <source>--background needs a color in hex, such as #FFFFFF, not &quot;%1&quot;</source>
        <translation>--background demande une couleur en hexadécimal, comme #FFFFFF, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 %2 cannot reach %3 against #%4: the farthest color, #%5, has %6</source>
        <translation>%1 %2 ne peut atteindre %3 sur #%4&#xa0;: la couleur la plus éloignée, #%5, a %6</translation>
    </message>
    <message>
        <source>the preferences folder %1 is held by Tintara on another computer, %2; if Tintara no longer runs there, remove %3 and try again</source>
        <translation>le dossier des préférences %1 est tenu par Tintara sur un autre ordinateur, %2&#xa0;; si Tintara n’y tourne plus, supprimez %3 et réessayez</translation>
    </message>
    <message>
        <source>Suggest schemes that keep the colors given and meet every requirement, best first: the closest fit to the harmony asked, then the colors nearest to those given. A panel not given is free and, having no color of its own, is ranked by its closeness to mid gray (#808080). One within CIEDE2000 8 of a better one on every free panel, or with Left and Right swapped, is left out.</source>
        <translation>Suggérer des schémas qui gardent les couleurs données et satisfont chaque exigence, les meilleurs d’abord&#xa0;: l’harmonie demandée la mieux respectée, puis les couleurs les plus proches de celles données. Un panneau non donné est libre et, n’ayant pas de couleur à lui, est classé selon sa proximité du gris moyen (#808080). Une suggestion à moins de CIEDE2000 8 d’une meilleure sur chaque panneau libre, ou avec Gauche et Droite échangées, est écartée.</translation>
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
        <translation>AA grand</translation>
    </message>
    <message>
        <source>Fails</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>%1 %2 with %3 %4: %5, %6</source>
        <translation>%1 %2 avec %3 %4&#xa0;: %5, %6</translation>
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
        <translation>Liste des pages</translation>
    </message>
    <message>
        <source>A page for each window of the Scheme menu</source>
        <translation>Une page pour chaque fenêtre du menu «&#xa0;Schéma&#xa0;»</translation>
    </message>
    <message>
        <source>Guide page</source>
        <translation>Page du guide</translation>
    </message>
    <message>
        <source>What the window is for, its controls and its command on the command line</source>
        <translation>À quoi sert la fenêtre, ses commandes et son équivalent en ligne de commande</translation>
    </message>
    <message>
        <source>Guide page vertical scroll bar</source>
        <translation>Barre de défilement verticale de la page du guide</translation>
    </message>
    <message>
        <source>Guide page horizontal scroll bar</source>
        <translation>Barre de défilement horizontale de la page du guide</translation>
    </message>
    <message>
        <source>Pages vertical scroll bar</source>
        <translation>Barre de défilement verticale des pages</translation>
    </message>
    <message>
        <source>Pages horizontal scroll bar</source>
        <translation>Barre de défilement horizontale des pages</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Shows the scheme as it will be used: in a room, on a web page or as a strip at the working proportions of 60, 30 and 10 %, under daylight, warm or cool light, and as four kinds of color vision see it.</source>
        <translation>Montre le schéma tel qu’il sera utilisé&#xa0;: dans une pièce, sur une page web ou en bande aux proportions de travail de 60, 30 et 10&#xa0;%, à la lumière du jour, chaude ou froide, et tel que le voient quatre sortes de vision des couleurs.</translation>
    </message>
    <message>
        <source>View, Vision and Light choose what the drawing shows. The six arrangements put the three colors in every possible place; a click puts one in the main window. The check gives each pair&apos;s contrast, LRV difference and CIEDE2000, the harmony and each color&apos;s name; Copy Report copies it. The color history keeps the colors you had.</source>
        <translation>Vue, Perception et Lumière choisissent ce que montre le dessin. Les six dispositions placent les trois couleurs à chaque place possible&#xa0;; un clic en met une dans la fenêtre principale. La vérification donne pour chaque paire le contraste, l’écart de LRV et le CIEDE2000, l’harmonie et le nom de chaque couleur&#xa0;; «&#xa0;Copier le rapport&#xa0;» la copie. L’historique des couleurs garde les couleurs que vous aviez.</translation>
    </message>
    <message>
        <source>prints the same check; --require makes it fail when a requirement does not hold.</source>
        <translation>affiche la même vérification&#xa0;; --require la fait échouer quand une exigence n’est pas satisfaite.</translation>
    </message>
    <message>
        <source>Suggest Schemes</source>
        <translation>Suggérer des schémas</translation>
    </message>
    <message>
        <source>Finds schemes that keep the colors you lock and meet every requirement you set, best first: the closest fit to the harmony asked, then the new colors nearest to the ones you had.</source>
        <translation>Trouve des schémas qui gardent les couleurs verrouillées et satisfont chaque exigence posée, les meilleurs d’abord&#xa0;: l’harmonie demandée la mieux respectée, puis les nouvelles couleurs les plus proches de celles que vous aviez.</translation>
    </message>
    <message>
        <source>Keep locks Top, Left or Right. Harmony, Wheel and Mood choose how the colors go together and how light and strong they are; each pair takes a contrast level and an LRV difference of 30; Distinct for color-blind eyes keeps every pair apart under each color-vision deficiency. Each card shows the three colors, each pair&apos;s contrast and least ΔE00, and whether color-blind eyes tell them apart. A click puts a card in the main window, a drag takes its colors to another program, More or the space bar draws another board. When nothing can meet the requirements, the window says why.</source>
        <translation>«&#xa0;Garder&#xa0;» verrouille Haut, Gauche ou Droite. Harmonie, Cercle et Ambiance choisissent comment les couleurs vont ensemble et à quel point elles sont claires et fortes&#xa0;; chaque paire reçoit un niveau de contraste et un écart de LRV de 30&#xa0;; «&#xa0;Distinctes pour les daltoniens&#xa0;» garde chaque paire distincte sous chaque trouble de la vision des couleurs. Chaque carte montre les trois couleurs, le contraste et le plus petit ΔE00 de chaque paire, et si les daltoniens les distinguent. Un clic met une carte dans la fenêtre principale, un glisser emporte ses couleurs vers un autre programme, «&#xa0;Plus&#xa0;» ou la barre d’espace propose d’autres schémas. Quand rien ne peut satisfaire les exigences, la fenêtre dit pourquoi.</translation>
    </message>
    <message>
        <source>prints the suggestions, one a line. A panel not given is free and, having no color of its own, is ranked by its closeness to mid gray.</source>
        <translation>affiche les suggestions, une par ligne. Un panneau non donné est libre et, n’ayant pas de couleur à lui, est classé selon sa proximité du gris moyen.</translation>
    </message>
    <message>
        <source>Import Colors</source>
        <translation>Importer des couleurs</translation>
    </message>
    <message>
        <source>Takes three colors of a palette file (GIMP, Adobe, CSS, design tokens, LibreOffice and others) into Top, Left and Right.</source>
        <translation>Met trois couleurs d’un fichier de palette (GIMP, Adobe, CSS, design tokens, LibreOffice et d’autres) dans Haut, Gauche et Droite.</translation>
    </message>
    <message>
        <source>After the file dialog, a palette of more than three colors is listed with each color&apos;s swatch, name and hex value: tick three. The first ticked goes to Top, the second to Left, the third to Right.</source>
        <translation>Après le dialogue de fichier, une palette de plus de trois couleurs est listée avec l’échantillon, le nom et la valeur hexadécimale de chaque couleur&#xa0;: cochez-en trois. La première cochée va dans Haut, la deuxième dans Gauche, la troisième dans Droite.</translation>
    </message>
    <message>
        <source>puts the file&apos;s first three colors into scheme 5 of the library.</source>
        <translation>place les trois premières couleurs du fichier dans le schéma 5 de la bibliothèque.</translation>
    </message>
    <message>
        <source>Colors from Picture</source>
        <translation>Couleurs d’une image</translation>
    </message>
    <message>
        <source>Takes three colors from a picture: a photo of a room, a fabric, a painting.</source>
        <translation>Prend trois couleurs d’une image&#xa0;: la photo d’une pièce, d’un tissu, d’un tableau.</translation>
    </message>
    <message>
        <source>Open Picture... (or a picture dropped on the window) shows it with three markers on its colors; drag a marker to take another color. Mood chooses which colors are taken: as found, vivid, muted, light or dark. The swatches give each color&apos;s share of the picture; Use Colors puts them in the main window.</source>
        <translation>«&#xa0;Ouvrir une image…&#xa0;» (ou une image déposée sur la fenêtre) l’affiche avec trois repères sur ses couleurs&#xa0;; faites glisser un repère pour prendre une autre couleur. L’ambiance choisit quelles couleurs sont prises&#xa0;: telles quelles, vives, sourdes, claires ou sombres. Les échantillons donnent la part de chaque couleur dans l’image&#xa0;; «&#xa0;Utiliser les couleurs&#xa0;» les met dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>prints the three colors and their shares.</source>
        <translation>affiche les trois couleurs et leurs parts.</translation>
    </message>
    <message>
        <source>Fan Decks</source>
        <translation>Nuanciers</translation>
    </message>
    <message>
        <source>Keeps the fan decks of the paint makers you use, so that the check shows each color&apos;s nearest paint and the maker&apos;s measured LRV of a color that is one of its paints.</source>
        <translation>Garde les nuanciers des fabricants de peinture que vous utilisez, pour que la vérification montre la peinture la plus proche de chaque couleur et la LRV mesurée par le fabricant pour une couleur qui est l’une de ses peintures.</translation>
    </message>
    <message>
        <source>Import... reads a CSV with columns name, hex and LRV, a GIMP palette or an Adobe swatch exchange file; Remove takes away the deck chosen in the list.</source>
        <translation>«&#xa0;Importer…&#xa0;» lit un CSV aux colonnes nom, hex et LRV, une palette GIMP ou un fichier Adobe Swatch Exchange&#xa0;; «&#xa0;Supprimer&#xa0;» retire le nuancier choisi dans la liste.</translation>
    </message>
    <message>
        <source>uses the fan decks imported here.</source>
        <translation>utilise les nuanciers importés ici.</translation>
    </message>
    <message>
        <source>Room Photo</source>
        <translation>Photo de la pièce</translation>
    </message>
    <message>
        <source>Paints the scheme on a photo of your own room in the preview&apos;s Photo view, its light and shade kept.</source>
        <translation>Peint le schéma sur une photo de votre propre pièce dans la vue «&#xa0;Photo&#xa0;» de l’aperçu, en gardant ombres et lumières.</translation>
    </message>
    <message>
        <source>Draw a few strokes on the surfaces with the Top, Left and Right brushes, and on what stays as it is with Keep; Brush size sets their width. Undo Stroke and Clear Marks take strokes back; Save Marks... and Load Marks... keep them for another time.</source>
        <translation>Tracez quelques traits sur les surfaces avec les pinceaux Haut, Gauche et Droite, et sur ce qui reste tel quel avec «&#xa0;Garder&#xa0;»&#xa0;; la taille du pinceau règle leur largeur. «&#xa0;Annuler le trait&#xa0;» et «&#xa0;Effacer les traits&#xa0;» reprennent des traits&#xa0;; «&#xa0;Enregistrer les marques…&#xa0;» et «&#xa0;Charger des marques…&#xa0;» les gardent pour une autre fois.</translation>
    </message>
    <message>
        <source>writes the painted photo.</source>
        <translation>écrit la photo peinte.</translation>
    </message>
    <message>
        <source>Export Scheme</source>
        <translation>Exporter le schéma</translation>
    </message>
    <message>
        <source>Writes the scheme to a palette file for other programs: GIMP, Inkscape, Adobe, LibreOffice, Krita, CSS, SCSS, Tailwind, design tokens or an SVG swatch sheet.</source>
        <translation>Écrit le schéma dans un fichier de palette pour d’autres programmes&#xa0;: GIMP, Inkscape, Adobe, LibreOffice, Krita, CSS, SCSS, Tailwind, design tokens ou une planche d’échantillons SVG.</translation>
    </message>
    <message>
        <source>Type a file name: a suffix Tintara knows (brand.css) chooses its format, any other gets the suffix of the file type chosen. The last file type and folder are kept for the next export.</source>
        <translation>Tapez un nom de fichier&#xa0;: une extension que Tintara connaît (brand.css) choisit son format, toute autre reçoit l’extension du type de fichier choisi. Le dernier type de fichier et le dernier dossier sont gardés pour l’export suivant.</translation>
    </message>
    <message>
        <source>writes the same file.</source>
        <translation>écrit le même fichier.</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Exporter la bibliothèque</translation>
    </message>
    <message>
        <source>Writes every scheme of the library that has a name or a color other than black to one palette file.</source>
        <translation>Écrit chaque schéma de la bibliothèque qui a un nom ou une couleur autre que le noir dans un fichier de palette.</translation>
    </message>
    <message>
        <source>The same file dialog as Export Scheme, with the same file types.</source>
        <translation>Le même dialogue de fichier que «&#xa0;Exporter le schéma&#xa0;», avec les mêmes types de fichiers.</translation>
    </message>
    <message>
        <source>What it is for</source>
        <translation>À quoi il sert</translation>
    </message>
    <message>
        <source>Its controls</source>
        <translation>Ses commandes</translation>
    </message>
    <message>
        <source>On the command line</source>
        <translation>En ligne de commande</translation>
    </message>
    <message>
        <source>Tintara Guide</source>
        <translation>Guide de Tintara</translation>
    </message>
    <message>
        <source>Color Scales</source>
        <translation>Gammes de couleurs</translation>
    </message>
    <message>
        <source>Makes each color of the scheme a scale of eleven tints and shades, 50 to 950 as design systems name them, whose contrasts against the background are fixed, so that text of 700 on 50 passes AA whatever the hue; a fourth scale is gray tinted with Top&apos;s hue.</source>
        <translation>Fait de chaque couleur du schéma une gamme de onze teintes claires et foncées, de 50 à 950 comme les systèmes de design les nomment, dont les contrastes avec le fond sont fixés, si bien qu’un texte en 700 sur 50 passe AA quelle que soit la teinte&#xa0;; une quatrième gamme est un gris teinté de la teinte de Haut.</translation>
    </message>
    <message>
        <source>Background chooses what the contrasts are measured against: white, dark, black, a panel&apos;s color or any hex. Each swatch shows its hex and contrast, the panel&apos;s own color framed; a click or Ctrl+C copies the hex, a drag takes the color. The grid judges every step of a scale against its own steps or the neutral scale&apos;s: AAA, AA, AA large or fails. Export Scheme writes the scales with the scheme.</source>
        <translation>Fond choisit ce contre quoi les contrastes sont mesurés&#xa0;: blanc, sombre, noir, la couleur d’un panneau ou un hex quelconque. Chaque échantillon montre son hex et son contraste, la couleur propre du panneau encadrée&#xa0;; un clic ou Ctrl+C copie l’hex, un glisser emporte la couleur. La grille juge chaque palier d’une gamme contre ses propres paliers ou ceux de la gamme neutre&#xa0;: AAA, AA, AA grand texte ou échec. Exporter le schéma écrit les gammes avec le schéma.</translation>
    </message>
    <message>
        <source>writes the four scales as CSS custom properties; --background measures them against another color.</source>
        <translation>écrit les quatre gammes en propriétés personnalisées CSS&#xa0;; --background les mesure contre une autre couleur.</translation>
    </message>
</context>
<context>
    <name>tintara::Help</name>
    <message>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
    <message>
        <source>How to use Tintara. Print Help prints this text, your edits included.</source>
        <translation>Mode d’emploi de Tintara. «&#xa0;Imprimer l’aide&#xa0;» imprime ce texte, vos modifications comprises.</translation>
    </message>
    <message>
        <source>Help text vertical scroll bar</source>
        <translation>Barre de défilement verticale du texte d’aide</translation>
    </message>
    <message>
        <source>Help text horizontal scroll bar</source>
        <translation>Barre de défilement horizontale du texte d’aide</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>page %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>tintara::HexOutTip</name>
    <message>
        <source>Nearest name: %1</source>
        <translation>Nom le plus proche&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tintara::MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Imprimer l’aide</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>Left with Top (Manual), CW (Automatic)</source>
        <translation>Gauche avec Haut (manuel), sens horaire (automatique)</translation>
    </message>
    <message>
        <source>Right with Top (Manual), CCW (Automatic)</source>
        <translation>Droite avec Haut (manuel), sens antihoraire (automatique)</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schéma</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Afficher l’aperçu</translation>
    </message>
    <message>
        <source>Copy Scheme</source>
        <translation>Copier le schéma</translation>
    </message>
    <message>
        <source>Import Colors...</source>
        <translation>Importer des couleurs…</translation>
    </message>
    <message>
        <source>Export Scheme...</source>
        <translation>Exporter le schéma…</translation>
    </message>
    <message>
        <source>Export Library...</source>
        <translation>Exporter la bibliothèque…</translation>
    </message>
    <message>
        <source>Previous Colors</source>
        <translation>Couleurs précédentes</translation>
    </message>
    <message>
        <source>Next Colors</source>
        <translation>Couleurs suivantes</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Tintara Help</source>
        <translation>Aide de Tintara</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Afficher l’aide</translation>
    </message>
    <message>
        <source>Internet References</source>
        <translation>Références sur Internet</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>Suggest Schemes...</source>
        <translation>Suggérer des schémas...</translation>
    </message>
    <message>
        <source>Automatic Mode Wheel</source>
        <translation>Cercle du mode automatique</translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation>Cercle chromatique</translation>
    </message>
    <message>
        <source>Artist&apos;s Wheel</source>
        <translation>Cercle du peintre</translation>
    </message>
    <message>
        <source>Perceptual Wheel</source>
        <translation>Cercle perceptuel</translation>
    </message>
    <message>
        <source>Colors from Picture...</source>
        <translation>Couleurs d’une image…</translation>
    </message>
    <message>
        <source>Open Room Photo...</source>
        <translation>Ouvrir une photo de la pièce…</translation>
    </message>
    <message>
        <source>Import Fan Deck...</source>
        <translation>Importer un nuancier…</translation>
    </message>
    <message>
        <source>Paste Colors</source>
        <translation>Coller les couleurs</translation>
    </message>
    <message>
        <source>Color Scales...</source>
        <translation>Gammes de couleurs…</translation>
    </message>
    <message>
        <source>Tintara Guide</source>
        <translation>Guide de Tintara</translation>
    </message>
</context>
<context>
    <name>tintara::Modules</name>
    <message>
        <source>%1 belongs to another build of Tintara (%2, this one is %3); install Tintara again</source>
        <translation>%1 appartient à une autre compilation de Tintara (%2, celle-ci est %3)&#xa0;; réinstallez Tintara</translation>
    </message>
    <message>
        <source>an unknown one</source>
        <translation>une inconnue</translation>
    </message>
</context>
<context>
    <name>tintara::Picture</name>
    <message>
        <source>Tintara cannot read pictures: %1.</source>
        <translation>Tintara ne peut pas lire d’images&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier, pas une image.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty.</source>
        <translation>«&#xa0;%1&#xa0;» est vide.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or cut off: the picture ends before its last part.</source>
        <translation>«&#xa0;%1&#xa0;» est endommagé ou tronqué&#xa0;: l’image s’arrête avant sa dernière partie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Tintara can read (JPEG, PNG, WebP, TIFF, BMP or GIF).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une image que Tintara sait lire (JPEG, PNG, WebP, TIFF, BMP ou GIF).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large: %2 x %3 pixels, more than the %4 megapixels Tintara opens.</source>
        <translation>«&#xa0;%1&#xa0;» est trop grande&#xa0;: %2 x %3 pixels, plus que les %4 mégapixels que Tintara ouvre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged and cannot be shown: %2.</source>
        <translation>«&#xa0;%1&#xa0;» est endommagé et ne peut pas être affiché&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The surfaces could not be refined: the photo has no pixels.</source>
        <translation>Les surfaces n’ont pas pu être affinées&#xa0;: la photo n’a aucun pixel.</translation>
    </message>
    <message>
        <source>Tintara cannot refine the surfaces: %1.</source>
        <translation>Tintara ne peut pas affiner les surfaces&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The surfaces could not be refined.</source>
        <translation>Les surfaces n’ont pas pu être affinées.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file, not a picture.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier, ni une image.</translation>
    </message>
</context>
<context>
    <name>tintara::QtPlatform</name>
    <message>
        <source>Tintara cannot print: %1</source>
        <translation>Tintara ne peut pas imprimer&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tintara::Reference</name>
    <message>
        <source>Opens a page about the color wheel in the web browser</source>
        <translation>Ouvre une page sur le cercle chromatique dans le navigateur web</translation>
    </message>
    <message>
        <source>Opens a university&apos;s color research page in the web browser</source>
        <translation>Ouvre la page de recherche sur la couleur d’une université dans le navigateur web</translation>
    </message>
    <message>
        <source>Opens an online color scheme generator in the web browser</source>
        <translation>Ouvre un générateur de schémas de couleurs en ligne dans le navigateur web</translation>
    </message>
    <message>
        <source>Internet References</source>
        <translation>Références sur Internet</translation>
    </message>
    <message>
        <source>Here are three wonderful color scheme references available on the internet.</source>
        <translation>Voici trois excellentes références en ligne sur les schémas de couleurs.</translation>
    </message>
    <message>
        <source>Reference 1</source>
        <translation>Référence 1</translation>
    </message>
    <message>
        <source>Reference 2</source>
        <translation>Référence 2</translation>
    </message>
    <message>
        <source>Reference 3</source>
        <translation>Référence 3</translation>
    </message>
</context>
<context>
    <name>tintara::Role</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
</context>
<context>
    <name>tintara::ScaleSwatch</name>
    <message>
        <source>Copy Hex</source>
        <translation>Copier l’hexadécimal</translation>
    </message>
</context>
<context>
    <name>tintara::ScalesWindow</name>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>What every step&apos;s contrast is measured against</source>
        <translation>Ce contre quoi le contraste de chaque palier est mesuré</translation>
    </message>
    <message>
        <source>Background hex</source>
        <translation>Fond en hexadécimal</translation>
    </message>
    <message>
        <source>A background color in hex, such as #F5F5F4</source>
        <translation>Une couleur de fond en hexadécimal, comme #F5F5F4</translation>
    </message>
    <message>
        <source>Steps short of their contrast</source>
        <translation>Paliers qui n’atteignent pas leur contraste</translation>
    </message>
    <message>
        <source>Contrast grid</source>
        <translation>Grille des contrastes</translation>
    </message>
    <message>
        <source>Scale of the grid&apos;s rows</source>
        <translation>Gamme des lignes de la grille</translation>
    </message>
    <message>
        <source>Scale of the grid&apos;s columns</source>
        <translation>Gamme des colonnes de la grille</translation>
    </message>
    <message>
        <source>Each cell: AAA, AA, AA large or fails for a row&apos;s step with a column&apos;s step</source>
        <translation>Chaque case&#xa0;: AAA, AA, AA grand ou non conforme pour le palier d’une ligne avec le palier d’une colonne</translation>
    </message>
    <message>
        <source>Last copied color</source>
        <translation>Dernière couleur copiée</translation>
    </message>
    <message>
        <source>Top %1</source>
        <translation>Haut %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <translation>Gauche %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation>Droite %1</translation>
    </message>
    <message>
        <source>Neutral %1</source>
        <translation>Neutre %1</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Fonds</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Gammes</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>Color Scales</source>
        <translation>Gammes de couleurs</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Dark (#121212)</source>
        <translation>Sombre (#121212)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Top&apos;s color</source>
        <translation>Couleur de Haut</translation>
    </message>
    <message>
        <source>Left&apos;s color</source>
        <translation>Couleur de Gauche</translation>
    </message>
    <message>
        <source>Right&apos;s color</source>
        <translation>Couleur de Droite</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>A framed swatch is the panel&apos;s own color. Click a swatch to copy its hex, or drag it to another program.</source>
        <translation>Une pastille encadrée est la couleur même de la zone. Un clic sur une pastille copie son code hexadécimal&#xa0;; faites-la glisser pour porter la couleur dans un autre programme.</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Its own steps</source>
        <translation>Ses propres paliers</translation>
    </message>
    <message>
        <source>The neutral scale</source>
        <translation>La gamme neutre</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Contre</translation>
    </message>
    <message>
        <source>7:1 or more: text of any size</source>
        <translation>7:1 ou plus&#xa0;: texte de toute taille</translation>
    </message>
    <message>
        <source>4.5:1 or more: body text</source>
        <translation>4,5:1 ou plus&#xa0;: texte courant</translation>
    </message>
    <message>
        <source>3:1 or more: large text, icons and borders</source>
        <translation>3:1 ou plus&#xa0;: grand texte, icônes et bordures</translation>
    </message>
    <message>
        <source>under 3:1: neither text nor borders</source>
        <translation>sous 3:1&#xa0;: ni texte ni bordures</translation>
    </message>
    <message>
        <source>#%1, contrast %2 against #%3</source>
        <translation>#%1, contraste %2 contre #%3</translation>
    </message>
    <message>
        <source>; %1&apos;s own color</source>
        <translation>&#xa0;; la couleur même de %1</translation>
    </message>
    <message>
        <source>* %1 %2 cannot reach %3 against #%4: the farthest color has %5.</source>
        <translation>* %1 %2 ne peut atteindre %3 contre #%4&#xa0;: la couleur la plus éloignée a %5.</translation>
    </message>
    <message>
        <source>* %1 %2 stays short of %3 to keep the scale in order beside %1&apos;s own color.</source>
        <translation>* %1 %2 reste en deçà de %3 pour garder la gamme en ordre à côté de la couleur même de %1.</translation>
    </message>
    <message>
        <source>Each cell judges the contrast of a step of %1 (its row) with a step of %2 (its column), as the check judges a pair of the scheme.</source>
        <translation>Chaque case juge le contraste d’un palier de %1 (sa ligne) avec un palier de %2 (sa colonne), comme la vérification juge une paire du schéma.</translation>
    </message>
    <message>
        <source>Copied #%1</source>
        <translation>#%1 copié</translation>
    </message>
</context>
<context>
    <name>tintara::SchemePreview</name>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Perception</translation>
    </message>
    <message>
        <source>Shows the scheme as seen with a color-vision deficiency</source>
        <translation>Montre le schéma tel qu’il est vu avec un trouble de la vision des couleurs</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Shows the scheme under another light</source>
        <translation>Montre le schéma sous une autre lumière</translation>
    </message>
    <message>
        <source>Scheme drawing</source>
        <translation>Dessin du schéma</translation>
    </message>
    <message>
        <source>Arrangement 1</source>
        <translation>Disposition 1</translation>
    </message>
    <message>
        <source>Arrangement 2</source>
        <translation>Disposition 2</translation>
    </message>
    <message>
        <source>Arrangement 3</source>
        <translation>Disposition 3</translation>
    </message>
    <message>
        <source>Arrangement 4</source>
        <translation>Disposition 4</translation>
    </message>
    <message>
        <source>Arrangement 5</source>
        <translation>Disposition 5</translation>
    </message>
    <message>
        <source>Arrangement 6</source>
        <translation>Disposition 6</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>Color visions</source>
        <translation>Visions des couleurs</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Lumières</translation>
    </message>
    <message>
        <source>Scheme Preview</source>
        <translation>Aperçu du schéma</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Dispositions</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schéma</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2</source>
        <translation>L’image n’a pas pu être enregistrée sous «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Contrast, differences and harmony of the scheme&apos;s colors</source>
        <translation>Contraste, écarts et harmonie des couleurs du schéma</translation>
    </message>
    <message>
        <source>Check figures</source>
        <translation>Valeurs de la vérification</translation>
    </message>
    <message>
        <source>Copies the whole check to the clipboard, as plain text and as Markdown</source>
        <translation>Copie toute la vérification dans le presse-papiers, en texte brut et en Markdown</translation>
    </message>
    <message>
        <source>Color history</source>
        <translation>Historique des couleurs</translation>
    </message>
    <message>
        <source>The schemes shown before, newest first; press one to show it again</source>
        <translation>Les schémas montrés auparavant, le plus récent d’abord&#xa0;; appuyez sur l’un d’eux pour le revoir</translation>
    </message>
    <message>
        <source>History entries</source>
        <translation>Entrées de l’historique</translation>
    </message>
    <message>
        <source>Check vertical scroll bar</source>
        <translation>Barre de défilement verticale de la vérification</translation>
    </message>
    <message>
        <source>Check horizontal scroll bar</source>
        <translation>Barre de défilement horizontale de la vérification</translation>
    </message>
    <message>
        <source>History vertical scroll bar</source>
        <translation>Barre de défilement verticale de l’historique</translation>
    </message>
    <message>
        <source>History horizontal scroll bar</source>
        <translation>Barre de défilement horizontale de l’historique</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>How the scheme is shown: in a room, in a web page, as proportions or on a photo of your own room</source>
        <translation>Comment le schéma est montré&#xa0;: dans une pièce, sur une page web, en proportions ou sur une photo de votre propre pièce</translation>
    </message>
    <message>
        <source>Saves the drawing as a PNG picture at twice its size, or the photo at its full size</source>
        <translation>Enregistre le dessin en image PNG au double de sa taille, ou la photo en taille réelle</translation>
    </message>
    <message>
        <source>Asks for a photo of your room</source>
        <translation>Demande une photo de votre pièce</translation>
    </message>
    <message>
        <source>Room photo</source>
        <translation>Photo de la pièce</translation>
    </message>
    <message>
        <source>Draw strokes with the mouse to mark the surfaces; Ctrl+Z takes back the last stroke</source>
        <translation>Tracez des traits à la souris pour marquer les surfaces&#xa0;; Ctrl+Z annule le dernier trait</translation>
    </message>
    <message>
        <source>Strokes mark surfaces painted in Top</source>
        <translation>Les traits marquent les surfaces peintes en Haut</translation>
    </message>
    <message>
        <source>Strokes mark surfaces painted in Left</source>
        <translation>Les traits marquent les surfaces peintes en Gauche</translation>
    </message>
    <message>
        <source>Strokes mark surfaces painted in Right</source>
        <translation>Les traits marquent les surfaces peintes en Droite</translation>
    </message>
    <message>
        <source>Strokes mark what stays as photographed: floor, windows, furniture</source>
        <translation>Les traits marquent ce qui reste tel que photographié&#xa0;: sol, fenêtres, meubles</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>The brush&apos;s width in pixels</source>
        <translation>La largeur du pinceau en pixels</translation>
    </message>
    <message>
        <source>Takes back the last stroke</source>
        <translation>Annule le dernier trait</translation>
    </message>
    <message>
        <source>Takes back every stroke</source>
        <translation>Annule tous les traits</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Open Room Photo</source>
        <translation>Ouvrir une photo de la pièce</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp)</source>
        <translation>Photos (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a panel and its note</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Tints each surface found over the photo, and what no stroke decides in yellow</source>
        <translation>Teinte chaque surface trouvée sur la photo, et en jaune ce qu’aucun trait ne décide</translation>
    </message>
    <message>
        <source>While held, shows the photo as taken; C held on the photo does the same</source>
        <translation>Tant qu’il est enfoncé, montre la photo telle que prise&#xa0;; C maintenu sur la photo fait de même</translation>
    </message>
    <message>
        <source>Surfaces not marked</source>
        <translation>Surfaces non marquées</translation>
    </message>
    <message>
        <source>Use Color Scales</source>
        <translation>Utiliser les gammes de couleurs</translation>
    </message>
    <message>
        <source>Draws the web page with the color scales of Top, Left, Right and a neutral scale: surfaces from steps 50 and 100, borders from 200 and 300, text from 700 to 900, the button from 500 and 600</source>
        <translation>Dessine la page web avec les gammes de couleurs de Haut, Gauche, Droite et une gamme neutre&#xa0;: surfaces des paliers 50 et 100, bordures de 200 et 300, texte de 700 à 900, bouton de 500 et 600</translation>
    </message>
</context>
<context>
    <name>tintara::Startup</name>
    <message>
        <source>another Tintara uses the preferences folder %1 but does not answer; try again in a moment</source>
        <translation>un autre Tintara utilise le dossier des préférences %1 mais ne répond pas&#xa0;; réessayez dans un instant</translation>
    </message>
    <message>
        <source>Preferences Folder in Use</source>
        <translation>Dossier des préférences occupé</translation>
    </message>
    <message>
        <source>Tintara on another computer, %1, holds the preferences folder %2.</source>
        <translation>Tintara, sur un autre ordinateur (%1), tient le dossier des préférences %2.</translation>
    </message>
    <message>
        <source>Choose OK only if Tintara no longer runs there (or the folder was restored from a backup): two programs writing the same color schemes lose each other&apos;s changes.</source>
        <translation>Choisissez OK seulement si Tintara n’y tourne plus (ou si le dossier a été restauré d’une sauvegarde)&#xa0;: deux programmes qui écrivent les mêmes schémas de couleurs perdent chacun les modifications de l’autre.</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Afficher le dossier</translation>
    </message>
</context>
<context>
    <name>tintara::Suggest</name>
    <message>
        <source>anywhere from 0 to 100</source>
        <translation>n’importe où de 0 à 100</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>inférieure à %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>supérieure à %1</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>comprise entre %1 et %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 against %2 allows only partners with LRV %3</source>
        <translation>%1 face à %2 n’admet que des partenaires de LRV %3</translation>
    </message>
    <message>
        <source>an LRV difference of 30 from %1 needs one with LRV %2</source>
        <translation>un écart de LRV de 30 avec %1 demande une LRV %2</translation>
    </message>
    <message>
        <source>the %1 mood allows only colors with LRV %2</source>
        <translation>l’ambiance «&#xa0;%1&#xa0;» n’admet que des couleurs de LRV %2</translation>
    </message>
    <message>
        <source>contrast %1 between %2 and %3</source>
        <translation>le contraste %1 entre %2 et %3</translation>
    </message>
    <message>
        <source>an LRV difference of 30 between %1 and %2</source>
        <translation>un écart de LRV de 30 entre %1 et %2</translation>
    </message>
    <message>
        <source>color-blind safety between %1 and %2</source>
        <translation>la sûreté pour les daltoniens entre %1 et %2</translation>
    </message>
    <message>
        <source>the %1 mood for %2</source>
        <translation>l’ambiance «&#xa0;%1&#xa0;» pour %2</translation>
    </message>
    <message>
        <source>the %1 harmony (%2)</source>
        <translation>l’harmonie %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2 are both locked, and their contrast of %3 falls short of %4.</source>
        <translation>%1 et %2 sont tous deux verrouillés, et leur contraste de %3 n’atteint pas %4.</translation>
    </message>
    <message>
        <source>%1 and %2 are both locked, and their LRV difference of %3 falls short of 30.</source>
        <translation>%1 et %2 sont tous deux verrouillés, et leur écart de LRV de %3 n’atteint pas 30.</translation>
    </message>
    <message>
        <source>%1 and %2 are both locked, and they are not color-blind safe: their CIEDE2000 difference falls to %3 (%4), short of 10.</source>
        <translation>%1 et %2 sont tous deux verrouillés et ne sont pas sûrs pour les daltoniens&#xa0;: leur écart CIEDE2000 tombe à %3 (%4), sous 10.</translation>
    </message>
    <message>
        <source>%1 against %2 is impossible: %2&apos;s LRV is %3; %4 would need a partner with LRV above %5 or below %6, and LRVs run from 0 to 100.</source>
        <translation>%1 face à %2 est impossible&#xa0;: la LRV de %2 est %3&#xa0;; %4 demanderait un partenaire de LRV supérieure à %5 ou inférieure à %6, et les LRV vont de 0 à 100.</translation>
    </message>
    <message>
        <source>No color for %1 meets both: %2, while %3.</source>
        <translation>Aucune couleur pour %1 ne satisfait les deux&#xa0;: %2, tandis que %3.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>No color for %1 meets all of these at once: %2.</source>
        <translation>Aucune couleur pour %1 ne satisfait tout cela à la fois&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 with an LRV difference of 30</source>
        <translation>%1 avec un écart de LRV de 30</translation>
    </message>
    <message>
        <source>an LRV difference of 30</source>
        <translation>un écart de LRV de 30</translation>
    </message>
    <message>
        <source>Between %1 and %2, %3 cannot be met: what else they need leaves %1 only an LRV %4, and %2 only %5.</source>
        <translation>Entre %1 et %2, %3 est impossible&#xa0;: le reste des exigences ne laisse à %1 qu’une LRV %4, et à %2 que %5.</translation>
    </message>
    <message>
        <source>%1 and %2 are both near-neutral (Oklch chroma under 0.03): a harmony needs at least two colors with a hue.</source>
        <translation>%1 et %2 sont tous deux quasi neutres (chroma Oklch sous 0.03)&#xa0;: une harmonie demande au moins deux couleurs ayant une teinte.</translation>
    </message>
    <message>
        <source>A %1 harmony needs three colors with a hue, and %2 is near-neutral: its Oklch chroma, %3, is under 0.03.</source>
        <translation>Une harmonie %1 demande trois couleurs ayant une teinte, et %2 est quasi neutre&#xa0;: son chroma Oklch, %3, est sous 0.03.</translation>
    </message>
    <message>
        <source>%1 lies at %2°</source>
        <translation>%1 est à %2°</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>No hue for %1 makes the scheme %2 within 15° (%3): %4.</source>
        <translation>Aucune teinte pour %1 ne rend le schéma %2 à 15° près (%3)&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Every panel is locked: unlock one for Suggest to fill.</source>
        <translation>Tous les panneaux sont verrouillés&#xa0;: déverrouillez-en un pour que Tintara y propose des couleurs.</translation>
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
        <translation>sourde</translation>
    </message>
    <message>
        <source>vivid</source>
        <translation>vive</translation>
    </message>
    <message>
        <source>light</source>
        <translation>claire</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>No three colors meet all of these at once: %1. In whichever order Top, Left and Right run from dark to light, the lightest would need an LRV of at least %2, and LRVs run up to 100.</source>
        <translation>Aucun trio de couleurs ne satisfait tout cela à la fois&#xa0;: %1. Quel que soit l’ordre de Haut, Gauche et Droite du sombre au clair, la plus claire demanderait une LRV d’au moins %2, et les LRV vont jusqu’à 100.</translation>
    </message>
    <message>
        <source>No three colors meet all of these at once: %1. In whichever order Top, Left and Right run from dark to light, one of them would need an LRV outside what the rest allows it: Top %2; Left %3; Right %4.</source>
        <translation>Aucun trio de couleurs ne satisfait tout cela à la fois&#xa0;: %1. Quel que soit l’ordre de Haut, Gauche et Droite du sombre au clair, l’une d’elles demanderait une LRV hors de ce que le reste lui permet&#xa0;: Haut %2&#xa0;; Gauche %3&#xa0;; Droite %4.</translation>
    </message>
    <message>
        <source>No scheme found in %1 tries; %2 failed most often.</source>
        <translation>Aucun schéma trouvé en %1 essais&#xa0;; l’échec le plus fréquent&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No scheme found in %1 tries.</source>
        <translation>Aucun schéma trouvé en %1 essais.</translation>
    </message>
</context>
<context>
    <name>tintara::SuggestWindow</name>
    <message>
        <source>Colors to keep</source>
        <translation>Couleurs à garder</translation>
    </message>
    <message>
        <source>Keeps Top&apos;s color; otherwise one is suggested</source>
        <translation>Garde la couleur de Haut&#xa0;; sinon une couleur est suggérée</translation>
    </message>
    <message>
        <source>Keeps Left&apos;s color; otherwise one is suggested</source>
        <translation>Garde la couleur de Gauche&#xa0;; sinon une couleur est suggérée</translation>
    </message>
    <message>
        <source>Keeps Right&apos;s color; otherwise one is suggested</source>
        <translation>Garde la couleur de Droite&#xa0;; sinon une couleur est suggérée</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>Harmonie</translation>
    </message>
    <message>
        <source>The classic harmony the suggested colors fit on the wheel</source>
        <translation>L’harmonie classique que suivent les couleurs suggérées sur le cercle</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>The hue wheel the harmony is judged on</source>
        <translation>Le cercle des teintes sur lequel l’harmonie est jugée</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Ambiance</translation>
    </message>
    <message>
        <source>How light and how strong the suggested colors are</source>
        <translation>La clarté et l’intensité des couleurs suggérées</translation>
    </message>
    <message>
        <source>Top and Left</source>
        <translation>Haut et Gauche</translation>
    </message>
    <message>
        <source>Top and Right</source>
        <translation>Haut et Droite</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>Gauche et Droite</translation>
    </message>
    <message>
        <source>Contrast of Top and Left</source>
        <translation>Contraste de Haut et Gauche</translation>
    </message>
    <message>
        <source>Contrast of Top and Right</source>
        <translation>Contraste de Haut et Droite</translation>
    </message>
    <message>
        <source>Contrast of Left and Right</source>
        <translation>Contraste de Gauche et Droite</translation>
    </message>
    <message>
        <source>Top and Left differ by LRV 30 or more</source>
        <translation>Les LRV de Haut et Gauche diffèrent de 30 ou plus</translation>
    </message>
    <message>
        <source>Top and Right differ by LRV 30 or more</source>
        <translation>Les LRV de Haut et Droite diffèrent de 30 ou plus</translation>
    </message>
    <message>
        <source>Left and Right differ by LRV 30 or more</source>
        <translation>Les LRV de Gauche et Droite diffèrent de 30 ou plus</translation>
    </message>
    <message>
        <source>Every pair stays distinct with normal vision and with each kind of color blindness</source>
        <translation>Chaque paire reste distincte en vision normale et pour chaque forme de daltonisme</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Schémas suggérés</translation>
    </message>
    <message>
        <source>Why there is no suggestion</source>
        <translation>Pourquoi il n’y a aucune suggestion</translation>
    </message>
    <message>
        <source>Shows other suggestions; the space bar does the same</source>
        <translation>Affiche d’autres suggestions&#xa0;; la barre d’espace fait de même</translation>
    </message>
    <message>
        <source>Suggestion %1</source>
        <translation>Proposition %1</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>Liste des harmonies</translation>
    </message>
    <message>
        <source>Wheels</source>
        <translation>Cercles</translation>
    </message>
    <message>
        <source>Moods</source>
        <translation>Ambiances</translation>
    </message>
    <message>
        <source>Contrast levels</source>
        <translation>Niveaux de contraste</translation>
    </message>
    <message>
        <source>Suggest Schemes</source>
        <translation>Suggérer des schémas</translation>
    </message>
    <message>
        <source>Lock Top</source>
        <translation>Garder Haut</translation>
    </message>
    <message>
        <source>Lock Left</source>
        <translation>Garder Gauche</translation>
    </message>
    <message>
        <source>Lock Right</source>
        <translation>Garder Droite</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Quelconque</translation>
    </message>
    <message>
        <source>Monochromatic</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analogue</translation>
    </message>
    <message>
        <source>Complementary</source>
        <translation>Complémentaire</translation>
    </message>
    <message>
        <source>Split-complementary</source>
        <translation>Complémentaire adjacente</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Triadique</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Adjacent surfaces differ by LRV 30 or more</source>
        <translation>Les LRV des surfaces voisines diffèrent de 30 ou plus</translation>
    </message>
    <message>
        <source>Distinct for color-blind eyes</source>
        <translation>Distinctes pour les daltoniens</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Feutrée</translation>
    </message>
    <message>
        <source>Vivid</source>
        <translation>Vive</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claire</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Suggestions vertical scroll bar</source>
        <translation>Barre de défilement verticale des suggestions</translation>
    </message>
    <message>
        <source>Suggestions horizontal scroll bar</source>
        <translation>Barre de défilement horizontale des suggestions</translation>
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
        <translation>Daltoniens&#xa0;: distinctes</translation>
    </message>
    <message>
        <source>Color-blind eyes: not distinct</source>
        <translation>Daltoniens&#xa0;: pas distinctes</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>Top %1, Left %2, Right %3; %4; %5</source>
        <translation>Haut %1, Gauche %2, Droite %3&#xa0;; %4&#xa0;; %5</translation>
    </message>
</context>
<context>
    <name>tintara::VersionLabel</name>
    <message>
        <source>Version of Tintara, built for %1</source>
        <translation>Version de Tintara, compilée pour %1</translation>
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
        <translation>Deutéranopie</translation>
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
        <translation>Vision normale</translation>
    </message>
    <message>
        <source>Warm light (2700 K)</source>
        <translation>Lumière chaude (2700&#xa0;K)</translation>
    </message>
    <message>
        <source>Cool daylight</source>
        <translation>Lumière du jour froide</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Lumière du jour</translation>
    </message>
</context>
<context>
    <name>tintara::Window1</name>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>%1 color panel</source>
        <translation>Panneau de couleur %1</translation>
    </message>
    <message>
        <source>Click to choose the %1 color. Control-drag copies it to another panel or a swatch.</source>
        <translation>Cliquez pour choisir la couleur %1. Un glisser avec Ctrl la copie vers un autre panneau ou une pastille.</translation>
    </message>
    <message>
        <source>%1 %2 slider</source>
        <translation>Curseur %1 %2</translation>
    </message>
    <message>
        <source>%1 %2 value</source>
        <translation>Valeur %1 %2</translation>
    </message>
    <message>
        <source>The %1 color&apos;s %2 component, 0 to 255</source>
        <translation>La composante %2 de la couleur %1, de 0 à 255</translation>
    </message>
    <message>
        <source>%1 Hex In</source>
        <translation>Hex entrée %1</translation>
    </message>
    <message>
        <source>Type six hexadecimal digits to set the %1 color</source>
        <translation>Tapez six chiffres hexadécimaux pour définir la couleur %1</translation>
    </message>
    <message>
        <source>%1 Hex Out</source>
        <translation>Hex sortie %1</translation>
    </message>
    <message>
        <source>The %1 color as six hexadecimal digits</source>
        <translation>La couleur %1 en six chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>%1 used for</source>
        <translation>Usage %1</translation>
    </message>
    <message>
        <source>What the %1 color is used for</source>
        <translation>À quoi sert la couleur %1</translation>
    </message>
    <message>
        <source>%1 intensity in percent</source>
        <translation>Intensité %1 en pour cent</translation>
    </message>
    <message>
        <source>Swatch %1</source>
        <translation>Pastille %1</translation>
    </message>
    <message>
        <source>Holds a color while Tintara runs. Click to choose its color. Control-drag copies it to a panel or another swatch.</source>
        <translation>Garde une couleur tant que Tintara est ouvert. Cliquez pour choisir sa couleur. Un glisser avec Ctrl la copie vers un panneau ou une autre pastille.</translation>
    </message>
    <message>
        <source>Color scheme choices</source>
        <translation>Choix des schémas de couleurs</translation>
    </message>
    <message>
        <source>Schemes %1 to %2</source>
        <translation>Schémas %1 à %2</translation>
    </message>
    <message>
        <source>No scheme on page %1</source>
        <translation>Aucun schéma sur la page %1</translation>
    </message>
    <message>
        <source>Scheme %1</source>
        <translation>Schéma %1</translation>
    </message>
    <message>
        <source>Loads scheme %1 into the panels</source>
        <translation>Charge le schéma %1 dans les panneaux</translation>
    </message>
    <message>
        <source>Scheme %1 number</source>
        <translation>Numéro du schéma %1</translation>
    </message>
    <message>
        <source>Scheme %1 name</source>
        <translation>Nom du schéma %1</translation>
    </message>
    <message>
        <source>Set each panel&apos;s color yourself</source>
        <translation>Réglez vous-même la couleur de chaque panneau</translation>
    </message>
    <message>
        <source>Left and Right follow the Top color around the color wheel</source>
        <translation>Gauche et Droite suivent la couleur Haut sur le cercle chromatique</translation>
    </message>
    <message>
        <source>Blend L/R</source>
        <translation>Mélange G/D</translation>
    </message>
    <message>
        <source>Sets Top to the sum of Left and Right, scaled down when it would saturate</source>
        <translation>Règle Haut sur la somme de Gauche et Droite, réduite si elle saturerait</translation>
    </message>
    <message>
        <source>Stores the name, the colors and the comments in the chosen scheme</source>
        <translation>Enregistre le nom, les couleurs et les notes dans le schéma choisi</translation>
    </message>
    <message>
        <source>Opens the store&apos;s order page in the web browser</source>
        <translation>Ouvre la page de commande de la boutique dans le navigateur web</translation>
    </message>
    <message>
        <source>Shown for a moment after Save Scheme</source>
        <translation>Affiché un instant après «&#xa0;Enregistrer&#xa0;»</translation>
    </message>
    <message>
        <source>Tintara</source>
        <translation>Tintara</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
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
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Hex  In     Hex  Out</source>
        <translation>Hex entr.  Hex sort.</translation>
    </message>
    <message>
        <source>Used For:</source>
        <translation>Usage&#xa0;:</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Mode couleur</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Support Quillfen</source>
        <translation>Soutenir Quillfen</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Affairé</translation>
    </message>
    <message>
        <source>Color Scheme Choices</source>
        <translation>Choix de schémas</translation>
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
        <translation>Tintara n’a pas pu enregistrer vos schémas de couleurs dans «&#xa0;%1&#xa0;»&#xa0;: %2.

Le fichier sur le disque est inchangé et vos schémas sont toujours ouverts. %3</translation>
    </message>
    <message>
        <source>Tintara could not read your color schemes from &quot;%1&quot;: %2.

The default schemes are shown instead, and %3</source>
        <translation>Tintara n’a pas pu lire vos schémas de couleurs dans «&#xa0;%1&#xa0;»&#xa0;: %2.

Les schémas par défaut sont affichés à la place, et %3</translation>
    </message>
    <message>
        <source>the file will not be changed while Tintara runs.</source>
        <translation>le fichier ne sera pas modifié tant que Tintara est ouvert.</translation>
    </message>
    <message>
        <source>the file is left where it is. Tintara tries again to take its schemes over each time it starts, into the schemes you have not used by then.</source>
        <translation>le fichier reste où il est. Tintara essaie à chaque démarrage d’en reprendre les schémas, dans ceux que vous n’aurez pas encore utilisés.</translation>
    </message>
    <message>
        <source>Your color schemes are not saved: Tintara could not read &quot;%1&quot; when it started, and it does not write over a file it has not read.

Nothing you save in this session reaches the disk. Note what you want to keep, quit, make the file readable (or move it away to start afresh) and start Tintara again.</source>
        <translation>Vos schémas de couleurs ne sont pas enregistrés&#xa0;: Tintara n’a pas pu lire «&#xa0;%1&#xa0;» au démarrage, et il n’écrase pas un fichier qu’il n’a pas lu.

Rien de ce que vous enregistrez pendant cette session n’atteint le disque. Notez ce que vous voulez garder, quittez, rendez le fichier lisible (ou déplacez-le pour repartir de zéro) et relancez Tintara.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; held more than Tintara keeps (names and notes of up to %3 characters, 28 schemes), so it was made or changed elsewhere. A copy of it as it was is kept in &quot;%2&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» contenait plus que ce que Tintara conserve (noms et notes de %3 caractères au plus, 28 schémas)&#xa0;: il a donc été créé ou modifié ailleurs. Une copie de son état d’origine est gardée dans «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than Tintara keeps, and no copy of it could be made: %2.

So that nothing in it is lost, the file will not be changed while Tintara runs.</source>
        <translation>«&#xa0;%1&#xa0;» contient plus que ce que Tintara conserve, et aucune copie n’a pu en être faite&#xa0;: %2.

Pour que rien ne s’en perde, le fichier ne sera pas modifié tant que Tintara est ouvert.</translation>
    </message>
    <message>
        <source>Tintara could read &quot;%1&quot; at last and took its color schemes over into the schemes you had not used.</source>
        <translation>Tintara a enfin pu lire «&#xa0;%1&#xa0;» et en a repris les schémas de couleurs dans ceux que vous n’aviez pas utilisés.</translation>
    </message>
    <message>
        <source>Tintara could read &quot;%1&quot; at last and took its color schemes over into the schemes you had not used. These found no free place and stay in that file: %2.</source>
        <translation>Tintara a enfin pu lire «&#xa0;%1&#xa0;» et en a repris les schémas de couleurs dans ceux que vous n’aviez pas utilisés. Ceux-ci n’ont pas trouvé de place libre et restent dans ce fichier&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than Tintara could take over, so it is kept where it is.</source>
        <translation>«&#xa0;%1&#xa0;» contient plus que ce que Tintara a pu reprendre&#xa0;; il reste donc où il est.</translation>
    </message>
    <message>
        <source>Free some disk space or fix the folder&apos;s permissions, then press Save Scheme to try again.</source>
        <translation>Libérez de l’espace disque ou corrigez les droits du dossier, puis cliquez sur «&#xa0;Enregistrer&#xa0;» pour réessayer.</translation>
    </message>
    <message>
        <source>Tintara stays open: free some disk space or fix the folder&apos;s permissions and close the window again. Closing it again without that quits without saving.</source>
        <translation>Tintara reste ouvert&#xa0;: libérez de l’espace disque ou corrigez les droits du dossier, puis refermez la fenêtre. La refermer sans cela quitte sans enregistrer.</translation>
    </message>
    <message>
        <source>Select a Color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Left and Right follow the Top color around the artist&apos;s wheel</source>
        <translation>Gauche et Droite suivent la couleur de Haut sur le cercle du peintre</translation>
    </message>
    <message>
        <source>Left and Right follow the Top color around the perceptual wheel</source>
        <translation>Gauche et Droite suivent la couleur de Haut sur le cercle perceptuel</translation>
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
        <translation>%1, de la liste %2, écart de couleur %3</translation>
    </message>
</context>
<context>
    <name>tintara::exchange</name>
    <message>
        <source>Tintara could not export to &quot;%1&quot;: %2.</source>
        <translation>Tintara n’a pas pu exporter vers «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>le fichier dépasse 16&#xa0;Mio</translation>
    </message>
    <message>
        <source>Import Colors</source>
        <translation>Importer des couleurs</translation>
    </message>
    <message>
        <source>Tintara could not take colors from &quot;%1&quot;. %2</source>
        <translation>Tintara n’a pas pu prendre de couleurs dans «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colors Tintara can take.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient aucune couleur que Tintara puisse prendre.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is written. Names shortened to fit the line a palette reader takes, each ending in “…”: %n. A note is shortened before its scheme&apos;s name; no color changes.</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» est écrit. Noms raccourcis pour tenir dans la ligne que lit un lecteur de palettes, chacun finissant par «&#xa0;…&#xa0;»&#xa0;: %n. Une note est raccourcie avant le nom de son schéma&#xa0;; aucune couleur ne change.</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» est écrit. Noms raccourcis pour tenir dans la ligne que lit un lecteur de palettes, chacun finissant par «&#xa0;…&#xa0;»&#xa0;: %n. Une note est raccourcie avant le nom de son schéma&#xa0;; aucune couleur ne change.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tintara changed or left out some of the colors of &quot;%1&quot;:
%2</source>
        <translation>Tintara a modifié ou laissé de côté certaines couleurs de «&#xa0;%1&#xa0;»&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Tintara writes a scheme as %1: &quot;%2&quot; ends in none of these.</source>
        <translation>Tintara écrit un schéma dans ces formats&#xa0;: %1&#xa0;; «&#xa0;%2&#xa0;» ne se termine par aucune de leurs extensions.</translation>
    </message>
    <message>
        <source>Tintara takes colors from these files: %1</source>
        <translation>Tintara prend les couleurs de ces fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>A scheme card shows one scheme: &quot;%1&quot; is not written. Export Scheme makes the card of the scheme shown.</source>
        <translation>Une carte de schéma montre un seul schéma&#xa0;: «&#xa0;%1&#xa0;» n’est pas écrit. Exporter le schéma crée la carte du schéma affiché.</translation>
    </message>
    <message>
        <source>the card&apos;s picture could not be made</source>
        <translation>l’image de la carte n’a pas pu être créée</translation>
    </message>
</context>
<context>
    <name>tintara::exchange::FanDeckDialog</name>
    <message>
        <source>Fan Decks</source>
        <translation>Nuanciers</translation>
    </message>
    <message>
        <source>Import the fan decks of the paint makers you use: a CSV with columns name, hex and LRV, a GIMP palette or an Adobe swatch exchange file. The check then shows each color&apos;s nearest paint in every deck, and the maker&apos;s measured LRV for a color that is one of its paints.</source>
        <translation>Importez les nuanciers des fabricants de peinture avec lesquels vous travaillez&#xa0;: un CSV aux colonnes nom, hex et LRV, une palette GIMP ou un fichier Adobe Swatch Exchange. La vérification montre alors, pour chaque couleur, la teinte la plus proche de chaque nuancier et, pour une couleur qui est l’une de ses teintes, la LRV mesurée par le fabricant.</translation>
    </message>
    <message>
        <source>Fan decks</source>
        <translation>Nuanciers</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>%1: 1 paint, %2 with a measured LRV</source>
        <translation>%1&#xa0;: 1 teinte, %2 avec une LRV mesurée</translation>
    </message>
    <message>
        <source>%1: %2 paints, %3 with a measured LRV</source>
        <translation>%1&#xa0;: %2 teintes, %3 avec une LRV mesurée</translation>
    </message>
    <message>
        <source>Import Fan Deck</source>
        <translation>Importer un nuancier</translation>
    </message>
    <message>
        <source>Fan decks (*.csv *.gpl *.ase)</source>
        <translation>Nuanciers (*.csv *.gpl *.ase)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Imported 1 paint as “%1”.</source>
        <translation>1 teinte importée sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Imported %1 paints as “%2”.</source>
        <translation>%1 teintes importées sous «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>Et %1 de plus.</translation>
    </message>
    <message>
        <source>Rows of the file left out: %1.</source>
        <translation>Lignes du fichier laissées de côté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Removed “%1”.</source>
        <translation>«&#xa0;%1&#xa0;» supprimé.</translation>
    </message>
    <message>
        <source>“%1” could not be removed from “%2”.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être supprimé de «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No message</source>
        <translation>Aucun message</translation>
    </message>
</context>
<context>
    <name>tintara::exchange::ImportDialog</name>
    <message>
        <source>Import Colors</source>
        <translation>Importer des couleurs</translation>
    </message>
    <message>
        <source>Tick three colors: the first goes to Top, the second to Left, the third to Right.</source>
        <translation>Cochez trois couleurs&#xa0;: la première va en Haut, la deuxième à Gauche, la troisième à Droite.</translation>
    </message>
    <message>
        <source>Colors of the palette</source>
        <translation>Couleurs de la palette</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No color ticked yet.</source>
        <translation>Aucune couleur cochée pour l’instant.</translation>
    </message>
    <message>
        <source>The palette holds %L1 colors; its first %L2 are listed.</source>
        <translation>La palette contient %L1 couleurs&#xa0;; les %L2 premières sont listées.</translation>
    </message>
    <message>
        <source>Tintara changed or left out some of the file&apos;s colors:</source>
        <translation>Tintara a modifié ou laissé de côté certaines couleurs du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Colors changed or left out</source>
        <translation>Couleurs modifiées ou laissées de côté</translation>
    </message>
</context>
<context>
    <name>tintara::formats</name>
    <message>
        <source>%1 runs past the end of its block</source>
        <translation>le bloc s’arrête en lisant %1</translation>
    </message>
    <message>
        <source>the name</source>
        <translation>le nom</translation>
    </message>
    <message>
        <source>the file is not an Adobe Swatch Exchange file: it does not begin with “ASEF”</source>
        <translation>le fichier n’est pas un fichier Adobe Swatch Exchange&#xa0;: il ne commence pas par «&#xa0;ASEF&#xa0;»</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>le fichier s’arrête dans son en-tête</translation>
    </message>
    <message>
        <source>the file is of version %1.%2; only version 1 can be read</source>
        <translation>le fichier est en version %1.%2&#xa0;; seule la version 1 peut être lue</translation>
    </message>
    <message>
        <source>the file ends after %1 of the %2 blocks its header announces</source>
        <translation>le fichier s’arrête après %1 des %2 blocs qu’annonce son en-tête</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s header</source>
        <translation>le fichier s’arrête dans l’en-tête d’un bloc</translation>
    </message>
    <message>
        <source>the block claims %1 bytes, but the file ends %2 bytes after its header</source>
        <translation>le bloc annonce %1 octets, mais le fichier s’arrête %2 octets après son en-tête</translation>
    </message>
    <message>
        <source>the color model</source>
        <translation>le modèle de couleur</translation>
    </message>
    <message>
        <source>the color&apos;s values</source>
        <translation>les valeurs de la couleur</translation>
    </message>
    <message>
        <source>a color value is not a number</source>
        <translation>une valeur de couleur n’est pas un nombre</translation>
    </message>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>le fichier dépasse 16&#xa0;Mio</translation>
    </message>
    <message>
        <source>Palettes (%1)</source>
        <translation>Palettes (%1)</translation>
    </message>
    <message>
        <source>the file is not a GIMP palette: it does not begin with “GIMP Palette”</source>
        <translation>le fichier n’est pas une palette GIMP&#xa0;: il ne commence pas par «&#xa0;GIMP Palette&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>a color needs three numbers, red, green and blue, but this line has %n</source>
        <translation>
            <numerusform>une couleur demande trois nombres, rouge, vert et bleu, mais cette ligne en a %n</numerusform>
            <numerusform>une couleur demande trois nombres, rouge, vert et bleu, mais cette ligne en a %n</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not a whole number from 0 to 255</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier de 0 à 255</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>the %1 component, %2, is not between 0 and 255</source>
        <translation>la composante %1, %2, n’est pas comprise entre 0 et 255</translation>
    </message>
    <message>
        <source>more text follows the end of the JSON value</source>
        <translation>du texte suit la fin de la valeur JSON</translation>
    </message>
    <message>
        <source>the text ends where a value should be</source>
        <translation>le texte s’arrête là où devrait se trouver une valeur</translation>
    </message>
    <message>
        <source>the file holds more than %1 values</source>
        <translation>le fichier contient plus de %1 valeurs</translation>
    </message>
    <message>
        <source>a value cannot begin with “%1”</source>
        <translation>une valeur ne peut pas commencer par «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>objects and arrays are nested deeper than %1 levels</source>
        <translation>les objets et tableaux sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>a member&apos;s name must be a text in quotes</source>
        <translation>le nom d’un membre doit être un texte entre guillemets</translation>
    </message>
    <message>
        <source>a “:” must follow the member&apos;s name</source>
        <translation>un «&#xa0;:&#xa0;» doit suivre le nom du membre</translation>
    </message>
    <message>
        <source>a “,” or “}” must follow a member</source>
        <translation>un «&#xa0;,&#xa0;» ou un «&#xa0;}&#xa0;» doit suivre un membre</translation>
    </message>
    <message>
        <source>a “,” or “]” must follow an element</source>
        <translation>un «&#xa0;,&#xa0;» ou un «&#xa0;]&#xa0;» doit suivre un élément</translation>
    </message>
    <message>
        <source>a number must have digits</source>
        <translation>un nombre doit avoir des chiffres</translation>
    </message>
    <message>
        <source>a number must have digits after its point</source>
        <translation>un nombre doit avoir des chiffres après son point</translation>
    </message>
    <message>
        <source>a number must have digits in its exponent</source>
        <translation>un nombre doit avoir des chiffres dans son exposant</translation>
    </message>
    <message>
        <source>the number %1 is too large or too small</source>
        <translation>le nombre %1 est trop grand ou trop petit</translation>
    </message>
    <message>
        <source>a \u escape needs four hex digits</source>
        <translation>un échappement \u demande quatre chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>a text in quotes has no closing quote</source>
        <translation>il manque le guillemet fermant d’un texte entre guillemets</translation>
    </message>
    <message>
        <source>a text in quotes holds a line end or another control character; write it as an escape</source>
        <translation>un texte entre guillemets contient une fin de ligne ou un autre caractère de contrôle&#xa0;; écrivez-le en échappement</translation>
    </message>
    <message>
        <source>“\%1” is not an escape JSON knows</source>
        <translation>«&#xa0;\%1&#xa0;» n’est pas un échappement connu de JSON</translation>
    </message>
    <message>
        <source>a text in quotes is not UTF-8</source>
        <translation>un texte entre guillemets n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>At byte %1: %2.</source>
        <translation>À l’octet %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>“%1” is not a color in hex</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une couleur en hexadécimal</translation>
    </message>
    <message>
        <source>a color&apos;s value must be an object or a hex text</source>
        <translation>la valeur d’une couleur doit être un objet ou un texte hexadécimal</translation>
    </message>
    <message>
        <source>a color&apos;s hex must be a text such as “#ff8000”</source>
        <translation>l’hexadécimal d’une couleur doit être un texte comme «&#xa0;#ff8000&#xa0;»</translation>
    </message>
    <message>
        <source>a color&apos;s component must be a number</source>
        <translation>la composante d’une couleur doit être un nombre</translation>
    </message>
    <message>
        <source>the component %1 is not between 0 and 1</source>
        <translation>la composante %1 n’est pas comprise entre 0 et 1</translation>
    </message>
    <message>
        <source>a color needs a color space and components, or a hex</source>
        <translation>une couleur demande un espace colorimétrique et des composantes, ou un hexadécimal</translation>
    </message>
    <message>
        <source>the file is not a design tokens file: its top level is not an object</source>
        <translation>le fichier n’est pas un fichier de design tokens&#xa0;: son niveau supérieur n’est pas un objet</translation>
    </message>
    <message>
        <source>the file is not text</source>
        <translation>le fichier n’est pas du texte</translation>
    </message>
    <message>
        <source>the file holds no paint</source>
        <translation>le fichier ne contient aucune peinture</translation>
    </message>
    <message>
        <source>the first row names no column of colors in hex (“Hex”)</source>
        <translation>la première ligne ne nomme aucune colonne de couleurs en hexadécimal («&#xa0;Hex&#xa0;»)</translation>
    </message>
    <message>
        <source>the row has %1 fields, fewer than the %2 the columns ask</source>
        <translation>la ligne a %1 champs, moins que les %2 que demandent les colonnes</translation>
    </message>
    <message>
        <source>“%1” is not an LRV from 0 to 100</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une LRV de 0 à 100</translation>
    </message>
    <message>
        <source>the file holds more than %L1 paints</source>
        <translation>le fichier contient plus de %L1 peintures</translation>
    </message>
    <message numerus="yes">
        <source>And %n more.</source>
        <translation>
            <numerusform>Et %n autre.</numerusform>
            <numerusform>Et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Couleur %1</translation>
    </message>
    <message>
        <source>%1 is left out: its reference “%2” leads to a value that is not a color.</source>
        <translation>%1 est laissé de côté&#xa0;: la référence «&#xa0;%2&#xa0;» mène à une valeur qui n’est pas une couleur.</translation>
    </message>
    <message>
        <source>%1 is left out: its reference “%2” leads back to itself.</source>
        <translation>%1 est laissé de côté&#xa0;: la référence «&#xa0;%2&#xa0;» revient sur elle-même.</translation>
    </message>
    <message>
        <source>%1 is left out: its reference “%2” leads through more than %3 references.</source>
        <translation>%1 est laissé de côté&#xa0;: la référence «&#xa0;%2&#xa0;» passe par plus de %3 références.</translation>
    </message>
    <message>
        <source>%1 is left out: the file holds no token “%2”.</source>
        <translation>%1 est laissé de côté&#xa0;: le fichier ne contient aucun jeton «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a color&apos;s name in quotes</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The file gives the lightness of its Lab colors from 0 to 100, not from 0 to 1; they are read so.</source>
        <translation>Le fichier donne la luminosité de ses couleurs Lab de 0 à 100, et non de 0 à 1&#xa0;; elle est lue ainsi.</translation>
    </message>
    <message>
        <source>%1 is converted from %2 and brought into the sRGB gamut: the screen cannot show it as it is.</source>
        <translation>%1 est converti depuis %2 et ramené dans la gamme sRGB&#xa0;: l’écran ne peut pas l’afficher tel quel.</translation>
    </message>
    <message>
        <source>%1 is converted from %2 to sRGB.</source>
        <translation>%1 est converti de %2 en sRGB.</translation>
    </message>
    <message>
        <source>%1 is a CMYK color: its sRGB is an estimate, as printed it may differ.</source>
        <translation>%1 est une couleur CMJN&#xa0;: sa valeur sRGB est une estimation, imprimée elle peut différer.</translation>
    </message>
    <message>
        <source>%1: its opacity of %2% is left out; Tintara takes the color as opaque.</source>
        <translation>%1&#xa0;: son opacité de %2&#xa0;% est laissée de côté&#xa0;; Tintara prend la couleur comme opaque.</translation>
    </message>
    <message>
        <source>“%1” is not a well-formed CSS color</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une couleur CSS bien formée</translation>
    </message>
    <message>
        <source>%1 is left out: Tintara does not read the color “%2”.</source>
        <translation>%1 est laissé de côté&#xa0;: Tintara ne lit pas la couleur «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>a color&apos;s alpha must be a number from 0 to 1</source>
        <translation>l’alpha d’une couleur doit être un nombre de 0 à 1</translation>
    </message>
    <message>
        <source>a color needs three components</source>
        <translation>une couleur demande trois composantes</translation>
    </message>
    <message>
        <source>the component %1 is out of the range of %2</source>
        <translation>la composante %1 sort de la plage de %2</translation>
    </message>
    <message>
        <source>%1 is left out: Tintara does not read the color space “%2”.</source>
        <translation>%1 est laissé de côté&#xa0;: Tintara ne lit pas l’espace colorimétrique «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>Palette GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propriétés personnalisées CSS</translation>
    </message>
    <message>
        <source>Design tokens (2025)</source>
        <translation>Design tokens (2025)</translation>
    </message>
    <message>
        <source>Design tokens (hex)</source>
        <translation>Design tokens (hex)</translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation>Palette LibreOffice</translation>
    </message>
    <message>
        <source>design tokens</source>
        <translation>design tokens</translation>
    </message>
    <message>
        <source>the file is not a LibreOffice palette: it holds no color table</source>
        <translation>le fichier n’est pas une palette LibreOffice&#xa0;: il ne contient aucune table de couleurs</translation>
    </message>
    <message>
        <source>the file holds more than %L1 colors</source>
        <translation>le fichier contient plus de %L1 couleurs</translation>
    </message>
    <message>
        <source>a color has no value</source>
        <translation>une couleur n’a pas de valeur</translation>
    </message>
    <message>
        <source>the file is not well-formed XML: %1</source>
        <translation>le fichier n’est pas du XML bien formé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file ends inside color %1 of the %2 its section announces</source>
        <translation>le fichier se termine dans la couleur %1 des %2 qu’annonce sa section</translation>
    </message>
    <message>
        <source>the file ends inside the length of a color&apos;s name</source>
        <translation>le fichier se termine dans la longueur du nom d’une couleur</translation>
    </message>
    <message>
        <source>the name claims %1 characters, but the file ends before them</source>
        <translation>le nom annonce %1 caractères, mais le fichier se termine avant eux</translation>
    </message>
    <message>
        <source>the file is not an Adobe Color Swatch file: it does not begin with version 1 or 2</source>
        <translation>le fichier n’est pas un fichier Adobe Color Swatch&#xa0;: il ne commence pas par la version 1 ou 2</translation>
    </message>
    <message>
        <source>Adobe Color Swatch</source>
        <translation>Adobe Color Swatch</translation>
    </message>
    <message>
        <source>Hex color list</source>
        <translation>Liste de couleurs hexadécimales</translation>
    </message>
    <message>
        <source>“%1” does not begin with a color in hex</source>
        <translation>«&#xa0;%1&#xa0;» ne commence pas par une couleur hexadécimale</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>Variables SCSS</translation>
    </message>
    <message>
        <source>Tailwind configuration</source>
        <translation>Configuration Tailwind</translation>
    </message>
    <message>
        <source>Tailwind 4 theme</source>
        <translation>Thème Tailwind 4</translation>
    </message>
    <message>
        <source>Tintara writes %1 files but does not read them</source>
        <translation>Tintara écrit des fichiers %1 mais ne les lit pas</translation>
    </message>
    <message>
        <source>%1 is left out: “%2” is not a well-formed CSS color.</source>
        <translation>%1 est laissé de côté&#xa0;: «&#xa0;%2&#xa0;» n’est pas une couleur CSS bien formée.</translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation>Palette Krita</translation>
    </message>
    <message>
        <source>the file is not a Krita palette: it is no zip holding a color set</source>
        <translation>le fichier n’est pas une palette Krita&#xa0;: ce n’est pas un zip contenant un jeu de couleurs</translation>
    </message>
    <message>
        <source>the zip holds more than %1 entries, more than any palette</source>
        <translation>le zip contient plus de %1 entrées, plus qu’aucune palette</translation>
    </message>
    <message>
        <source>the color set would inflate to more than 16 MiB</source>
        <translation>le jeu de couleurs dépasserait 16 Mio une fois décompressé</translation>
    </message>
    <message>
        <source>the color set would inflate to more than %1 times its size in the zip</source>
        <translation>le jeu de couleurs dépasserait %1 fois sa taille dans le zip une fois décompressé</translation>
    </message>
    <message>
        <source>the color set cannot be inflated</source>
        <translation>le jeu de couleurs ne peut pas être décompressé</translation>
    </message>
    <message>
        <source>a component of the color “%1” is not a number</source>
        <translation>une composante de la couleur «&#xa0;%1&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>SVG swatch sheet</source>
        <translation>Planche d’échantillons SVG</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — %2; %3</source>
        <translation>%1 — %2&#xa0;; %3</translation>
    </message>
    <message>
        <source>“%1” is in a color model Tintara does not know (%2) and is left out.</source>
        <translation>«&#xa0;%1&#xa0;» est dans un modèle de couleur que Tintara ne connaît pas (%2) et est laissé de côté.</translation>
    </message>
    <message>
        <source>PNG scheme card</source>
        <translation>Carte de schéma PNG</translation>
    </message>
    <message>
        <source>%1 with color scales (*%2)</source>
        <translation>%1 avec gammes de couleurs (*%2)</translation>
    </message>
    <message>
        <source>Tintara cannot read zips: %1</source>
        <translation>Tintara ne peut pas lire les fichiers ZIP&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is set more than once: its last value is taken and the others are overridden.</source>
        <translation>%1 est défini plusieurs fois&#xa0;: sa dernière valeur est retenue et les autres sont remplacées.</translation>
    </message>
    <message>
        <source>%1 is set more than once: its last value, in “%2”, is taken and the others are overridden.</source>
        <translation>%1 est défini plusieurs fois&#xa0;: sa dernière valeur, dans «&#xa0;%2&#xa0;», est retenue et les autres sont remplacées.</translation>
    </message>
    <message>
        <source>Design tokens (*.json *.json5)</source>
        <translation>Design tokens (*.json *.json5)</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>un commentaire n’est pas fermé</translation>
    </message>
    <message>
        <source>a member&apos;s name must be a name or a text in quotes</source>
        <translation>le nom d’un membre doit être un nom ou un texte entre guillemets</translation>
    </message>
    <message>
        <source>a member&apos;s name is not UTF-8</source>
        <translation>le nom d’un membre n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>a number cannot hold “%1”</source>
        <translation>un nombre ne peut pas contenir «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>tintara::library</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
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
        <translation>%1 (%2), ΔE00 %3, LRV %4 mesurée</translation>
    </message>
    <message>
        <source>Paints</source>
        <translation>Teintes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: no paint in the fan decks</source>
        <translation>%1&#xa0;: aucune teinte dans les nuanciers</translation>
    </message>
</context>
<context>
    <name>tintara::paints::FanDecks</name>
    <message>
        <source>The fan deck “%1” could not be read: %2</source>
        <translation>Le nuancier «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file “%1” could not be opened.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The file “%1” is too large for a fan deck.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est trop volumineux pour un nuancier.</translation>
    </message>
    <message>
        <source>The file “%1” is not a fan deck Tintara reads. %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas un nuancier que Tintara sait lire. %2</translation>
    </message>
    <message>
        <source>The folder “%1” could not be made.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The fan deck could not be kept in “%1”: %2</source>
        <translation>Le nuancier n’a pas pu être enregistré dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Fan Deck</source>
        <translation>Nuancier</translation>
    </message>
</context>
<context>
    <name>tintara::preview</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Lire la suite</translation>
    </message>
    <message>
        <source>Your site</source>
        <translation>Votre site</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>Proportions</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>walls</source>
        <translation>murs</translation>
    </message>
    <message>
        <source>trim</source>
        <translation>boiseries</translation>
    </message>
    <message>
        <source>accents</source>
        <translation>accents</translation>
    </message>
    <message>
        <source>background</source>
        <translation>fond</translation>
    </message>
    <message>
        <source>surfaces</source>
        <translation>surfaces</translation>
    </message>
    <message>
        <source>main color</source>
        <translation>couleur principale</translation>
    </message>
    <message>
        <source>secondary color</source>
        <translation>couleur secondaire</translation>
    </message>
    <message>
        <source>accent color</source>
        <translation>couleur d’accent</translation>
    </message>
    <message>
        <source>%1 seen as %2</source>
        <translation>%1, vue comme %2</translation>
    </message>
    <message>
        <source>%1 (%2): %3, %4 %</source>
        <translation>%1 (%2)&#xa0;: %3, %4&#xa0;%</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>The current assignment. %1</source>
        <translation>L’attribution actuelle. %1</translation>
    </message>
    <message>
        <source>the picture could not be encoded (%1)</source>
        <translation>l’image n’a pas pu être encodée (%1)</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>header, footer and pictures</source>
        <translation>en-tête, pied de page et images</translation>
    </message>
    <message>
        <source>cards</source>
        <translation>cartes</translation>
    </message>
    <message>
        <source>borders of the cards</source>
        <translation>bordures des cartes</translation>
    </message>
    <message>
        <source>borders of the header and footer</source>
        <translation>bordures de l’en-tête et du pied de page</translation>
    </message>
    <message>
        <source>headings</source>
        <translation>titres</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>navigation</source>
        <translation>navigation</translation>
    </message>
    <message>
        <source>button</source>
        <translation>bouton</translation>
    </message>
    <message>
        <source>edge of the button</source>
        <translation>bord du bouton</translation>
    </message>
    <message>
        <source>logo and underlines</source>
        <translation>logo et soulignements</translation>
    </message>
    <message>
        <source>links</source>
        <translation>liens</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>%1: %2 %3, %4</source>
        <comment>a part of the page, a scale, its step, the color</comment>
        <translation>%1&#xa0;: %2 %3, %4</translation>
    </message>
    <message>
        <source>Drawn with the color scales. %1</source>
        <translation>Dessiné avec les gammes de couleurs. %1</translation>
    </message>
</context>
<context>
    <name>tintara::preview::CheckPane</name>
    <message>
        <source>Pairs</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>Harmonie</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <source>No warning</source>
        <translation>Aucun avertissement</translation>
    </message>
    <message>
        <source>Automatic mode</source>
        <translation>Mode automatique</translation>
    </message>
    <message>
        <source>Automatic mode: %1</source>
        <translation>Mode automatique&#xa0;: %1</translation>
    </message>
    <message>
        <source>Top is near-neutral: it has no hue to turn, so Left and Right copy Top.</source>
        <translation>Haut est presque neutre&#xa0;: sans teinte à tourner, Gauche et Droite reprennent la couleur de Haut.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>%1 covers %2 % of the photo</source>
        <translation>%1 couvre %2&#xa0;% de la photo</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Pas de photo</translation>
    </message>
    <message>
        <source>No surface is marked to paint yet: draw a stroke with Top, Left or Right.</source>
        <translation>Aucune surface n’est encore marquée pour la peinture&#xa0;: tracez un trait avec Haut, Gauche ou Droite.</translation>
    </message>
    <message>
        <source>Of the painted surfaces, %1 takes %2 %, %3 %4 % and %5 %6 %: far from 60, 30 and 10 %.</source>
        <translation>Des surfaces peintes, %1 prend %2&#xa0;%, %3 %4&#xa0;% et %5 %6&#xa0;%&#xa0;: loin de 60, 30 et 10&#xa0;%.</translation>
    </message>
    <message>
        <source>Paints</source>
        <translation>Teintes</translation>
    </message>
    <message>
        <source>Use Nearest Paint</source>
        <translation>Prendre la teinte la plus proche</translation>
    </message>
    <message>
        <source>No paint in the fan decks.</source>
        <translation>Aucune teinte dans les nuanciers.</translation>
    </message>
    <message>
        <source>%1: nearest paints %2</source>
        <translation>%1&#xa0;: teintes les plus proches %2</translation>
    </message>
    <message>
        <source>Use Nearest Paint for %1: %2</source>
        <translation>Prendre la teinte la plus proche pour %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Use Nearest Paint for %1</source>
        <translation>Prendre la teinte la plus proche pour %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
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
        <translation>L’entrée actuelle de l’historique des couleurs</translation>
    </message>
    <message>
        <source>An entry of the color history: press to show these colors again</source>
        <translation>Une entrée de l’historique des couleurs&#xa0;: appuyez pour revoir ces couleurs</translation>
    </message>
</context>
<context>
    <name>tintara::preview::PhotoView</name>
    <message>
        <source>Brush:</source>
        <translation>Pinceau&#xa0;:</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Taille du pinceau&#xa0;:</translation>
    </message>
    <message>
        <source>Undo Stroke</source>
        <translation>Annuler le trait</translation>
    </message>
    <message>
        <source>Clear Marks</source>
        <translation>Effacer les traits</translation>
    </message>
    <message>
        <source>Open a photo of your room, then paint a few strokes on it: Top, Left and Right on the surfaces that take those colors, Keep on what stays as it is (floor, windows, furniture). The scheme is painted on the surfaces with their light and shade.</source>
        <translation>Ouvrez une photo de votre pièce, puis tracez-y quelques traits&#xa0;: Haut, Gauche et Droite sur les surfaces qui prennent ces couleurs, Garder sur ce qui reste tel quel (sol, fenêtres, meubles). Le schéma est peint sur les surfaces avec leur lumière et leurs ombres.</translation>
    </message>
    <message>
        <source>Open Photo...</source>
        <translation>Ouvrir une photo…</translation>
    </message>
    <message>
        <source>Save Marks...</source>
        <translation>Enregistrer les marques…</translation>
    </message>
    <message>
        <source>Load Marks...</source>
        <translation>Charger des marques…</translation>
    </message>
    <message>
        <source>The photo “%1” has moved or changed since it was marked. Open it again, or another photo: its marks are kept for it until you clear them.</source>
        <translation>La photo «&#xa0;%1&#xa0;» a été déplacée ou modifiée depuis qu’elle a été marquée. Ouvrez-la de nouveau, ou une autre photo&#xa0;: ses marques sont conservées pour elle jusqu’à ce que vous les effaciez.</translation>
    </message>
    <message>
        <source>Save Marks</source>
        <translation>Enregistrer les marques</translation>
    </message>
    <message>
        <source> - marks</source>
        <translation> - marques</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>The marks could not be saved as &quot;%1&quot;: %2</source>
        <translation>Les marques n’ont pas pu être enregistrées sous «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Load Marks</source>
        <translation>Charger des marques</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.tif *.tiff *.bmp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.webp *.tif *.tiff *.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a photo, not a picture of marks. Load a picture that Save Marks... wrote, or strokes drawn in pure red, green, blue and another color on a transparent picture.</source>
        <translation>«&#xa0;%1&#xa0;» est une photo, pas une image de marques. Chargez une image écrite par Enregistrer les marques…, ou des traits dessinés en rouge, vert et bleu purs et une autre couleur sur une image transparente.</translation>
    </message>
    <message>
        <source>Show Surfaces</source>
        <translation>Montrer les surfaces</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Hold to see the photo as taken (or hold C on the photo)</source>
        <translation>Maintenir pour voir la photo telle que prise (ou maintenir C sur la photo)</translation>
    </message>
    <message>
        <source>at the top left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>at the top</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>at the top right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>on the left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>au milieu</translation>
    </message>
    <message>
        <source>on the right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>at the bottom left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>at the bottom</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>at the bottom right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>%1 % of the photo, %2, is not marked: mark it Keep or with a color. Show Surfaces shows it.</source>
        <translation>%1 % de la photo, %2, n’est pas marqué&#xa0;: marquez-le Garder ou d’une couleur. Montrer les surfaces le montre.</translation>
    </message>
</context>
<context>
    <name>tintara::selfTest</name>
    <message>
        <source>Asks the maker&apos;s web site whether a newer version is out</source>
        <translation>Demande au site de l’éditeur si une version plus récente est sortie</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Vérifier la version</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation>Autotest</translation>
    </message>
</context>
<context>
    <name>tintara::updateWindow</name>
    <message>
        <source>How the update check is going</source>
        <translation>L’avancement de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Update check progress</source>
        <translation>Progression de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Stops the update check</source>
        <translation>Arrête la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Cette version est à jour.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Vous utilisez la version actuelle. Aucune mise à jour n’est disponible.</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) </source>
        <translation>La version %1 est disponible. (Vous utilisez la version %2.) </translation>
    </message>
    <message>
        <source>This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Cette mise à niveau est gratuite. Voulez-vous télécharger automatiquement cette mise à jour (avec votre navigateur web)&#xa0;?</translation>
    </message>
    <message>
        <source>This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Cette mise à niveau est payante. Voulez-vous télécharger automatiquement la version d’essai (avec votre navigateur web)&#xa0;?</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>Nouvelle version disponible&#xa0;!</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Aller sur le site</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Une erreur de communication avec le site est survenue. Veuillez réessayer plus tard. (Code&#xa0;: %1)</translation>
    </message>
    <message>
        <source>The update information from the website is larger than 1 MiB and was not read. Please try again later.</source>
        <translation>Les informations de mise à jour du site dépassent 1&#xa0;Mio et n’ont pas été lues. Veuillez réessayer plus tard.</translation>
    </message>
</context>
</TS>
