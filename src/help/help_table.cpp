/*
 * Holds the help's topics as numbered entries and builds what the help window shows for a chosen
 * one. For most topics, the number divided by ten is a menu index. That index names the menu and
 * picks the ten numbers whose topics are offered as related. HelpTopics fixes its list order for
 * one opening of the window, from the command that asked for help. Each choice of row then
 * replaces the text, the menu name and the related names together. An entry's lines are joined
 * with carriage returns.
 */
#include "help/help_table.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int kDefaultTopic = 71;  // "Options", selected when the last command has no topic
constexpr int kImageTopic = 105;   // "Traitement d'images (1/2)"
// The menu index given to the image topic when it is chosen from the list, in place of its own
// index 10. The topic then shows under "Fichier", with the file topics 10 to 18 as related.
constexpr int kFileMenu = 1;
// Commands numbered from here up come from the video and image modules. Only help opened from one
// of them lists the module topics.
constexpr int kFirstModuleCommand = 100;

// The keys and the magnifier of both pointing windows, told in both windows' topics.
constexpr const char* kPointingKeys =
    "Clavier : flèche droite ou Page suivante pour l'image suivante, flèche gauche ou Page "
    "précédente pour l'image précédente, Début et Fin pour le début et la fin de la sélection "
    "(images : la première image et l'image en cours de pointage), Entrée pour pointer à "
    "l'endroit du pointeur, Echap pour abandonner l'étirement en cours.";
// Like the keys text, this is a single line shared by topics 100 and 105, so it appears in both
// texts as a line of its own.
constexpr const char* kPointingLoupe =
    "Pointé précis : la molette de la souris agrandit l'image autour du pointeur (0 pour la "
    "revoir entière), le bouton du milieu la déplace ; L affiche une loupe autour du pointeur, "
    "+ et - changent son grossissement (x2 à x8). Les positions sont gardées avec leurs "
    "fractions de pixel.";

// Kept in ascending number order. The numbers leave gaps, for example 19, 30 and 103, that have no
// entry. helpName gives those "", which lets the related-topics scan skip them.
const std::vector<HelpEntry> kEntries{
    // Fichier
    {10,
     "Nouveau",
     {"Permet de remettre le programme à zéro pour étudier un nouveau mouvement.",
      "Un cadre propose alors plusieurs choix :",
      "- conserver les valeurs de dt, m, N et les échelles des distances et des vitesses ;",
      "- prendre les paramètres par défaut d'un projectile, d'un électron ou d'un satellite ;",
      "- revenir aux paramètres initiaux du programme.",
      "Valider le choix par OK, puis placer l'origine et définir les forces."}},
    {11,
     "Ouvrir",
     {"Permet d'ouvrir un fichier de données (.dat), un fichier de trajectoire (.tra), une "
      "image (.bmp, .jpg, .gif, .dib) ou une vidéo (.avi, .mpg).",
      "Le lecteur, le dossier et le filtre proposés par défaut peuvent être changés dans la "
      "boîte de dialogue.",
      "Un fichier .dat contient les paramètres, le repère, la vitesse initiale, les forces, les "
      "champs et les dessins d'une simulation.",
      "Un fichier .tra contient en plus la trajectoire calculée : il permet des démonstrations "
      "rapides en classe, sans attendre le calcul.",
      "Ouvrir une image lance le module de traitement d'images.",
      "La temporisation de Trajectoire/Options donne un tracé point par point du fichier ouvert."}},
    {12,
     "Enregistrer",
     {"Permet d'enregistrer la simulation dans un fichier de données (.dat) ou dans un fichier "
      "de trajectoire (.tra).",
      "Choisir dans la boîte de dialogue le filtre du type de fichier voulu : le fichier .tra "
      "garde aussi la trajectoire calculée."}},
    {13,
     "Imprimer",
     {"Permet d'imprimer la fiche d'étude ou de copier l'écran dans le presse-papiers.",
      "Choisir le mode d'impression (couleur ou noir et blanc), l'orientation de la page, le "
      "nombre d'exemplaires, puis, si on le souhaite, un titre et un commentaire.",
      "Pour une copie d'écran, appuyer sur la touche Impr écran quand le programme le demande, "
      "puis coller l'image dans un traitement de texte."}},
    {14,
     "Tableur",
     {"Permet de lancer un tableur parmi Généris, Regressi pour Windows, Synchronie et Excel.",
      "Contrairement à la commande Tableur des modules vidéo et images ou à la commande "
      "d'exportation du tableau, aucun fichier de mesures n'est ouvert.",
      "Utile avec le pendule simple : les valeurs sont saisies ou collées dans le tableur.",
      "Pour exporter les coordonnées de la trajectoire, passer par Outils\\Tableau\\Exporte.",
      "Outils\\Tableau\\Afficher montre N, t et les valeurs avec 3, 4 ou 6 chiffres "
      "significatifs (Outils\\Tableau\\Chiffres significatifs) ; Outils\\Tableau\\Copier "
      "le tableau, ou Ctrl+C sur une sélection, copie les valeurs en texte séparé par des "
      "tabulations, à coller dans un tableur."}},
    {15,
     "Version",
     {"Permet de choisir entre la version complète et la version simplifiée.",
      "La version simplifiée affiche les nombres sans notation scientifique et cache certains "
      "menus (champ, énergies).",
      "Elle ne convient pas aux échelles microscopiques ou planétaires (électron, satellite)."}},
    {16,
     "Quitter",
     {"Permet de quitter le programme.", "Les réglages sont enregistrés.",
      "Si la simulation a été modifiée depuis le dernier enregistrement, le programme propose "
      "de l'enregistrer : Enregistrer, Ne pas enregistrer ou Annuler (rester dans le "
      "programme). Nouveau et Ouvrir posent la même question."}},
    {17,
     "Annuler",
     {"Permet d'annuler la dernière modification de la simulation (Édition\\Annuler, Ctrl+Z).",
      "Le menu nomme la modification annulée, par exemple « Annuler : déplacer la force F2 ». "
      "Chaque commande compte pour une modification, et un déplacement à la souris, du clic au "
      "relâchement, pour une seule.",
      "Forces, champs, échelle, origine, axes, vitesse initiale, paramètres, dessins et points "
      "pointés dans les fenêtres vidéo et images s'annulent ; le calcul d'une trajectoire ne "
      "s'annule pas : une trajectoire qui ne correspond plus aux forces est effacée.",
      "Pendant le tracé d'une trajectoire, Annuler et Rétablir sont grisés : arrêter le tracé "
      "(Fin) d'abord.",
      "Nouveau et Ouvrir vident la liste des modifications ; les 200 dernières sont gardées."}},
    {18,
     "Rétablir",
     {"Permet de refaire la dernière modification annulée (Édition\\Rétablir, Ctrl+Y ou "
      "Ctrl+Maj+Z).",
      "Le menu nomme la modification rétablie. Une nouvelle modification après une annulation "
      "efface ce qui pouvait être rétabli."}},
    // Dessin
    {20,
     "Echelle",
     {"Permet de changer l'échelle des distances en tapant sa valeur dans la zone de texte.",
      "Une fois changée, la zone est grisée : réinitialiser ou répéter la commande pour la "
      "changer à nouveau."}},
    {21,
     "Ligne",
     {"Permet de tracer un segment.",
      "Appuyer sur une extrémité, étirer, puis relâcher le bouton de la souris.",
      "La longueur L et l'angle avec Ox sont affichés en haut de l'écran."}},
    {22,
     "Rectangle",
     {"Permet de tracer un rectangle.",
      "Appuyer sur un coin, étirer jusqu'au coin opposé et relâcher.",
      "La longueur L et la largeur l sont affichées."}},
    {23,
     "Cercle",
     {"Permet de tracer des cercles et des arcs à extrémités reliées ou libres.",
      "Appuyer sur le centre et étirer.",
      "Pour un arc, taper les angles des deux extrémités, de 0 à 360° dans le sens "
      "trigonométrique (demi-cercle droit : 270°-90°, demi-cercle gauche : 90°-270°).",
      "Les coordonnées du centre par rapport à l'origine et le rayon R sont affichés."}},
    {24,
     "Courbe",
     {"Permet de tracer une courbe à main levée.",
      "Contrairement aux autres dessins, la courbe n'est pas mémorisée : elle n'est ni "
      "redessinée ni enregistrée."}},
    {25,
     "Texte",
     {"Permet d'écrire un texte, tapé dans une boîte de dialogue puis placé par un clic.",
      "Permet aussi de déplacer un texte : les textes clignotent à tour de rôle ; bouton droit "
      "ou Tab : texte suivant ; Echap : abandon ; bouton gauche ou Entrée : le texte est pris.",
      "Le déplacer, puis cliquer avec le bouton droit pour terminer.",
      "\"Redessiner\" répare ce que le déplacement a effacé."}},
    {26,
     "Couleur",
     {"Permet de choisir la couleur de la prochaine opération de dessin (vitesse, force, "
      "trajectoire, rectangle, cercle, texte).",
      "Cliquer sur une des 16 couleurs de la barre du bas."}},
    {27, "Arrière-plan", {"Permet de changer la couleur de l'arrière-plan."}},
    {28,
     "Police",
     {"Permet de choisir la police, la couleur, la taille et le style des prochains textes."}},
    {29,
     "Gomme",
     {"Permet d'effacer avec le petit carré noir, en le déplaçant bouton enfoncé.",
      "Les actions de la gomme ne sont pas mémorisées : elles sont sans effet sur les options "
      "'Redessiner' et 'Sauver'."}},
    {31,
     "Supprimer (contrôle)",
     {"Permet de supprimer un dessin (ligne, rectangle, texte).",
      "Les dessins clignotent à tour de rôle : bouton gauche ou Entrée supprime celui qui "
      "clignote ; Echap annule."}},
    {32,
     "Redessiner",
     {"Permet de redessiner les dessins et les tracés, après un effacement partiel ou pour "
      "revoir la trajectoire cachée par une fenêtre secondaire.",
      "La temporisation s'applique au nouveau tracé."}},
    // Initialiser
    {40,
     "Origine",
     {"Permet de placer l'origine par un clic gauche.",
      "Elle est le point de départ de tous les mouvements suivants et la référence de toutes "
      "les coordonnées."}},
    {41, "Tracé axes", {"Permet de tracer les axes Ox et Oy passant par l'origine."}},
    {42,
     "Changement d'axes",
     {"Permet de définir de nouveaux axes Ox' et Oy'.", "Taper l'angle entre Ox et Ox'."}},
    {43,
     "Vitesse (initiale)",
     {"Permet de définir la vitesse initiale à partir de l'origine.",
      "L'échelle des vitesses peut être changée d'abord ; elle est ensuite grisée jusqu'à la "
      "réinitialisation.",
      "Etirer le vecteur depuis l'origine, puis corriger la valeur, l'angle et les coordonnées "
      "dans la boîte de dialogue.",
      "Le nouveau vecteur remplace l'ancien."}},
    {44,
     "Paramètres",
     {"Permet de changer les cinq paramètres : dt (10⁻² s par défaut), m (1 kg), q "
      "(1,6 × 10⁻¹⁹ C), g (9,81 N/kg) et N, le nombre de points tracés.",
      "dt et m restent affichés, car des valeurs erronées empêchent tout tracé."}},
    // Forces
    {50,
     "Ajouter",
     {"Permet de dessiner une force.",
      "Taper son nom (P par défaut), cliquer sur le point d'application et étirer le vecteur.",
      "L'échelle des forces peut être changée d'abord."}},
    {51,
     "Modifier (force)",
     {"Permet de modifier une force désignée par son nom.",
      "Une boîte de dialogue présente ses anciennes coordonnées."}},
    {52,
     "Déplacer",
     {"Permet de déplacer le point d'application d'une force désignée par son nom.",
      "Utile pour additionner des forces par la méthode du triangle ou du parallélogramme."}},
    {53, "Supprimer (force)", {"Permet de supprimer une force désignée par son nom."}},
    {54,
     "Afficher",
     {"Permet d'afficher le tableau de toutes les forces (valeur, angle, coordonnées).",
      "Un clic droit sur le tableau l'efface."}},
    {55,
     "Définir (1/2)",
     {"Permet de définir des forces qui varient au cours du temps.",
      "Frottement fluide ou solide : taper le coefficient h (F = -hv ou F = -hv/v).",
      "Un message avertit quand la force ne tient pas à l'échelle des forces.",
      "Tension d'un ressort : taper la raideur k et la position d'équilibre."}},
    {56,
     "Définir (2/2)",
     {"Permet de définir une force centrale, de Newton ou de Coulomb.",
      "Newton : taper le rayon, la masse et la position du centre de l'astre attracteur.",
      "Coulomb : taper la charge et la position de la particule chargée.",
      "Les positions sont repérées par rapport à l'origine."}},
    {57,
     "Somme",
     {"Permet de calculer la somme des forces constantes.",
      "Somme nulle avec une force inconnue X, ou avec deux forces inconnues T et R dont les "
      "angles avec Ox sont demandés tour à tour.",
      "Somme non nulle : deux forces sont remplacées par leur somme S."}},
    {58,
     "Pendule simple",
     {"Permet d'étudier un pendule simple.",
      "Taper la longueur du fil (de 0,2 à 1,2 m) et l'angle initial (de 2 à 40°), puis lancer "
      "le tracé.",
      "Les outils vitesse, accélération et énergies s'appliquent.",
      "La fenêtre θ(t) et son pointeur permettent de mesurer la période ; son menu "
      "Modélisation (sinusoïde, ou sinusoïde amortie avec frottement) donne la pulsation ω et "
      "donc la période 2π/ω (tirer avec le bouton droit pour choisir un intervalle).",
      "On peut changer g et m, et ajouter un frottement fluide."}},
    // Champ
    {60,
     "g",
     {"Permet d'étudier un mouvement dans le champ de pesanteur.",
      "Le vecteur champ est dessiné."}},
    {61,
     "g*sin(alpha)",
     {"Permet d'étudier un mouvement sur un plan incliné d'angle alpha.",
      "Le champ apparent g sin(alpha) est dessiné."}},
    {62,
     "E",
     {"Permet de définir un champ électrique.",
      "L'échelle des champs peut être changée d'abord, puis étirer le vecteur."}},
    {63,
     "B",
     {"Permet de définir un champ magnétique, normal au plan de la figure.",
      "Régler sa valeur avec les boutons +, -, ×10, /10, inverser, puis valider par OK."}},
    {64,
     "Modifier (champ)",
     {"Permet de taper de nouvelles valeurs de Ex et Ey, ou de Bz (l'axe z'z sortant de la "
      "figure)."}},
    {65,
     "Supprimer (champ)",
     {"Permet de supprimer tous les champs.",
      "Exemples : particule chargée sortant d'un condensateur, spectrographe de masse."}},
    // Trajectoire
    {70,
     "Tracé (trajectoire)",
     {"Permet de lancer le tracé de la trajectoire.",
      "Le bouton Stopper interrompt le tracé, Relancer le reprend, Fin le termine.",
      "Le tracé s'arrête au bord du cadre ou aux limites de temps."}},
    {71,
     "Options",
     {"Permet de choisir parmi les huit modes de tracé.",
      "Les motifs espacés ne montrent qu'un point sur dix.",
      "La case Temporisation et sa barre de défilement ralentissent le tracé."}},
    {72, "Arrêt pour...", {"Permet d'arrêter le tracé à une valeur limite de x ou de y."}},
    {73, "Réinitialiser", {"Permet d'effacer la trajectoire en gardant les paramètres."}},
    // Fenêtres
    {80,
     "x(t)",
     {"Permet d'afficher dans une fenêtre secondaire x en fonction du temps sur toute la "
      "trajectoire.",
      "Pas pendant le premier tracé : sélectionner, puis \"Redessiner\".",
      "Les fenêtres peuvent être déplacées et agrandies (leur taille est retenue) ; une coche "
      "dans le menu montre la sélection.",
      "Les axes sont gradués ; sous le pointeur, la fenêtre lit t et la valeur de la courbe.",
      "Menu Modélisation : linéaire, parabolique, exponentielle (approche d'une limite), "
      "sinusoïde ou sinusoïde amortie. La courbe du modèle se trace sur les points ; les "
      "paramètres s'affichent avec leur incertitude type et l'écart quadratique moyen.",
      "Tirer sur le graphique pour ne modéliser qu'un intervalle de temps ; \"Sur tous les "
      "points\" revient à la courbe entière ; \"Copier le résultat\" le copie en texte.",
      "Pour y(t), le modèle parabolique donne l'accélération de la chute : g = −2a."}},
    {81,
     "y(t)",
     {"Permet d'afficher de la même façon y en fonction du temps.",
      "Sélectionner, puis \"Redessiner\"."}},
    {82,
     "vx(t)",
     {"Permet d'afficher de la même façon vx en fonction du temps.",
      "Sélectionner, puis \"Redessiner\"."}},
    {83,
     "vy(t)",
     {"Permet d'afficher de la même façon vy en fonction du temps.",
      "Sélectionner, puis \"Redessiner\"."}},
    {84, "Supprimer (fenêtre)", {"Permet de supprimer les fenêtres secondaires."}},
    // Outils
    {90,
     "Position",
     {"Permet de lire les coordonnées du point situé sous le pointeur.",
      "Un clic quitte l'outil."}},
    {91,
     "Distance",
     {"Permet de mesurer la distance entre deux points : appuyer sur le premier et étirer."}},
    {92, "Angle", {"Permet de mesurer un angle avec Ox : appuyer sur le sommet et étirer."}},
    {93,
     "Vitesse (affichage)",
     {"Permet d'afficher la vitesse au point de la trajectoire le plus proche du clic.",
      "Seule la dernière trajectoire peut être utilisée."}},
    {94,
     "Accélération",
     {"Permet d'afficher l'accélération au point de la trajectoire le plus proche du clic."}},
    {95,
     "Energies",
     {"Permet d'afficher l'énergie cinétique et l'énergie potentielle en un ou plusieurs "
      "points.",
      "Ep demande un champ ou un ressort ; le niveau de référence peut être changé.",
      "Maj cache les étiquettes ; Ctrl : tous les points ; Alt : 1 point sur 10 ; Ctrl+Alt : "
      "1 point sur 20.",
      "Pour une trajectoire verticale, utiliser la fenêtre séparée des énergies.",
      "La fenêtre des énergies peut être agrandie ; son menu Modélisation ajuste un modèle à "
      "l'énergie mécanique Em(t), par exemple une décroissance exponentielle avec frottement."}},
    {96,
     "Zoom",
     {"Permet d'agrandir une partie de la zone de travail : étirer du coin haut gauche au coin "
      "bas droit."}},
    {97, "Taille normale", {"Permet de revenir à la taille normale."}},
    // Traitements
    {100,
     "Traitement vidéo (1/3)",
     {"Permet d'étudier un mouvement filmé (.avi, .mpg, .m1v).",
      "Echelle : cliquer deux points dont la distance est connue, puis taper cette distance.",
      "Origine : cliquer le point origine.",
      "Choisir la partie utile de la séquence ; l'option 2 points pointe deux repères par "
      "image.",
      "Après chaque pointé, l'image suivante s'affiche automatiquement ; les boutons avance et "
      "retour permettent de revoir et de corriger.",
      kPointingKeys, kPointingLoupe}},
    {101,
     "Traitement vidéo (2/3)",
     {"Permet de recommencer les mesures et d'aligner les points (menu Alignement).",
      "Le menu Fenêtres ouvre la fenêtre de trajectoire et la fenêtre de commentaire, qui ouvre "
      "dans le Bloc-notes le fichier texte portant le nom de la vidéo.",
      "La fenêtre de trajectoire se rafraîchit, se quadrille, choisit l'affichage des deux "
      "points, zoome et relie les points."}},
    {102,
     "Traitement vidéo (3/3)",
     {"Permet de mesurer des distances entre positions.",
      "Exporter : au format Regressi (lu aussi par Généris) ou en texte séparé par des "
      "tabulations pour Excel ; le menu Tableur lance le programme.",
      "Retour à la fenêtre principale avec le premier ou le second point.",
      "Fermer sans garder les positions, ou ouvrir une autre vidéo."}},
    {105,
     "Traitement d'images (1/2)",
     {"Permet d'étudier un mouvement numérisé image par image (une série numérotée comme "
      "chute1 … chute15).",
      "Echelle, origine, option 2 points, images suivante et précédente, effacer, alignement "
      "avant le retour, exportation.",
      kPointingKeys, kPointingLoupe}},
    {106,
     "Traitement d'images (2/2)",
     {"Permet de lancer un tableur (menu Tableur).",
      "Outils de surface (par exemple une tache d'huile sur l'eau mesurée sur une photo) : "
      "l'échelle d'abord, puis le diamètre en appuyant et en étirant ; les valeurs se corrigent "
      "et leur moyenne est calculée.",
      "Retour avec le premier ou le second point ; fermer ; ouvrir une autre image."}},
};

// Indexed by menu index 1 to 10; slot 0 is unused and empty. Slots 2 and 3 are both "Dessin"
// because the drawing topics run from 20 to 32, so 31 and 32 fall under index 3.
const char* const kMenuNames[] = {"",           "Fichier", "Dessin",      "Dessin",   "Initialiser",
                                  "Forces",     "Champ",   "Trajectoire", "Fenêtres", "Outils",
                                  "Traitements"};

// The command list, as it shows its lines; "Enregistrer" and "Version" keep their places.
constexpr int kMainList[] = {94, 54, 50, 92, 17, 72, 27, 63, 23, 42, 26, 24, 55, 56, 52,
                             91, 62, 20, 95, 60, 61, 29, 13, 21, 64, 51, 10, 71, 40, 11,
                             44, 58, 28, 90, 16, 22, 32, 73, 18, 12, 57, 65, 31, 84, 53,
                             14, 97, 25, 70, 41, 93, 15, 43, 82, 83, 80, 81, 96};
// These five module topics go after the main list's 58 rows. The main list holds every topic below
// 100 once, in alphabetical order of name apart from the two noted.
constexpr int kModuleList[] = {105, 106, 100, 101, 102};

}  // namespace

// The whole table, in ascending number order.
const std::vector<HelpEntry>& helpEntries() { return kEntries; }

// A linear search by number. The pointer points into the static table, so it stays valid for the
// program's run. It is null for a number with no entry, such as 19.
const HelpEntry* findHelpEntry(int number) {
    const auto it = std::find_if(kEntries.begin(), kEntries.end(),
                                 [number](const HelpEntry& e) { return e.number == number; });
    return it == kEntries.end() ? nullptr : &*it;
}

std::string helpName(int number) {
    const HelpEntry* entry = findHelpEntry(number);
    // An empty name stands for "no such topic"; show and chooseName both depend on that.
    return entry ? entry->name : "";
}

// Lines are joined with '\r' between them and none after the last, so a three-line entry gets two
// separators. An unknown number gives "".
std::string helpText(int number) {
    const HelpEntry* entry = findHelpEntry(number);
    std::string text;
    if (!entry) return text;
    for (std::size_t i = 0; i < entry->lines.size(); ++i) {
        if (i > 0) text += '\r';
        text += entry->lines[i];
    }
    return text;
}

std::string helpMenuName(int index) {
    // Only 1 to 10 reach the eleven-slot array; anything else, 0 included, gives "".
    if (index < 1 || index > 10) return "";
    return kMenuNames[index];
}

// Built afresh on each call from the fixed arrays: 58 rows for a command below 100, 63 from 100
// up.
std::vector<int> helpListOrder(int commandNumber) {
    std::vector<int> list(std::begin(kMainList), std::end(kMainList));
    // Help opened from a module command gets the module topics after all the others; help from the
    // main window never lists them.
    if (commandNumber >= kFirstModuleCommand) {
        list.insert(list.end(), std::begin(kModuleList), std::end(kModuleList));
    }
    return list;
}

// Selection happens in two steps: first the default topic, then the command's own topic when it
// has a row. A command without one, such as 0 or 19, therefore keeps "Options". That topic shows
// under index 7, "Trajectoire", with 70, 72 and 73 as related.
HelpTopics::HelpTopics(int commandNumber) : m_list(helpListOrder(commandNumber)) {
    const auto rowOf = [this](int number) {
        // std::find yields end for an absent number, so the difference is the list's size. Every
        // later check treats that size as "not found".
        return static_cast<int>(std::find(m_list.begin(), m_list.end(), number) - m_list.begin());
    };
    // 71 is always in the main list, so this call always selects a row, whatever the command.
    choose(rowOf(kDefaultTopic));
    const int row = rowOf(commandNumber);
    // A row equal to the size means the command has no topic in the list, and the default stays
    // selected.
    if (row < static_cast<int>(m_list.size())) choose(row);
    // At creation the topic is shown under its own menu, whatever list click would show, and
    // its text ends with one more line break.
    show(selectedNumber(), selectedNumber() / 10);
    m_text += '\r';
}

// One name per row, in row order, so an index into these names is the row that choose takes.
std::vector<std::string> HelpTopics::listNames() const {
    std::vector<std::string> names;
    for (int number : m_list) names.push_back(helpName(number));
    return names;
}

void HelpTopics::choose(int row) {
    // Rows outside the list, including the size that rowOf returns for a missing number, leave the
    // row and the shown text unchanged.
    if (row < 0 || row >= static_cast<int>(m_list.size())) return;
    m_row = row;
    const int number = selectedNumber();
    // Each topic shows under its number divided by ten, for example 55 under 5 "Forces" and 31
    // under 3 "Dessin". Only the image topic 105 goes to the file menu instead.
    show(number, number == kImageTopic ? kFileMenu : number / 10);
}

// Scans the rows in list order and takes the first whose name matches; with no match it returns
// false and changes nothing.
bool HelpTopics::chooseName(const std::string& name) {
    for (std::size_t row = 0; row < m_list.size(); ++row) {
        // The comparison is exact, accents and case included: "Options" matches, "options" does
        // not.
        if (helpName(m_list[row]) == name) {
            choose(static_cast<int>(row));
            return true;
        }
    }
    return false;
}

// Replaces all three outputs together, so the text, menu name and related names always come from
// one call. The related names are the existing topics numbered menuIndex × 10 to menuIndex × 10 +
// 9, in number order, other than the shown one. They are included whether or not the list holds
// them.
void HelpTopics::show(int number, int menuIndex) {
    m_text = helpText(number);
    // Two indexes can give one name: 2 and 3 both give "Dessin".
    m_menuName = helpMenuName(menuIndex);
    m_seeAlso.clear();
    // Example: number 31 with index 3 scans 30 to 39. Of those, 30 and 33 to 39 have no name and
    // 31 is the shown topic, so only "Redessiner" remains.
    for (int other = menuIndex * 10; other <= menuIndex * 10 + 9; ++other) {
        const std::string name = helpName(other);
        if (other != number && !name.empty()) m_seeAlso.push_back(name);
    }
}

}  // namespace velmora
