/*
 * Builds the main window's menu bar as one flat, ordered list of entries, plus the tool icons and
 * their groups. Each entry carries its own key, its parent's key, its caption and its state at
 * start. Nesting exists only through the parent key, and within a parent the push order is the
 * display order. mainMenuEntries builds the list once, and every lookup scans that same vector.
 * Each tool icon names the menu key whose command it runs, and the groups split the icon list by
 * starting index.
 */
#include "session/menu_table.h"

#include "core/control_keys.h"

namespace velmora {

namespace {

// The plain entry: key, parent and caption. Every other field keeps MenuEntry's default, and the
// helpers below each change exactly one of them afterwards.
MenuEntry item(ControlKey key, ControlKey parent, const char* caption) {
    return {key, parent, caption};
}
// Greyed at start. defineMainWindowControls copies enabledAtStart into the control's enabled
// state, so this only sets how the entry begins.
MenuEntry disabled(ControlKey key, ControlKey parent, const char* caption) {
    MenuEntry e = item(key, parent, caption);
    e.enabledAtStart = false;
    return e;
}
// An empty caption with the separator flag. Each separator still has its own key (mnusaut1,
// mnusaut2, …), so it is defined as a distinct control like any other entry.
MenuEntry separator(ControlKey key, ControlKey parent) {
    MenuEntry e = item(key, parent, "");
    e.separator = true;
    return e;
}
// Marks a parent whose opening is itself an event. Here it is used only for "&Définir", "S&omme"
// and "&Energies", each of which also has children.
MenuEntry opening(ControlKey key, ControlKey parent, const char* caption) {
    MenuEntry e = item(key, parent, caption);
    e.actsWhenOpened = true;
    return e;
}

// Each parent is pushed before its children, so a walk in list order meets a menu before its
// items. A child's position among its siblings is its position here.
std::vector<MenuEntry> buildMenu() {
    std::vector<MenuEntry> m;
    // The top-level menus hang on key::menuBar, which is not itself an entry of the list.
    m.push_back(item(key::mnufich, key::menuBar, "&Fichier"));
    m.push_back(item(key::mnunouveau, key::mnufich, "&Nouveau"));
    m.push_back(item(key::mnucharge, key::mnufich, "&Ouvrir"));
    m.push_back(item(key::mnusauve, key::mnufich, "&Enregistrer"));
    m.push_back(separator(key::mnusaut8, key::mnufich));
    m.push_back(item(key::mnuimprime, key::mnufich, "&Imprimer"));
    m.push_back(item(key::mnucopieecran, key::mnufich, "&Copie d'écran"));
    m.push_back(separator(key::mnusaut9, key::mnufich));
    m.push_back(item(key::mnutableur, key::mnufich, "&Tableur"));
    m.push_back(separator(key::mnusaut11, key::mnufich));
    m.push_back(item(key::mnuversion, key::mnufich, "&Version"));
    m.push_back(item(key::mnusimplifié, key::mnuversion, "&Simplifiée"));
    // Of the two version items, only "&Complète" starts checked.
    MenuEntry complete = item(key::mnucomplete, key::mnuversion, "&Complète");
    complete.checkedAtStart = true;
    m.push_back(complete);
    m.push_back(item(key::mnuapropos, key::mnufich, "&A propos de ..."));
    m.push_back(separator(key::mnusaut1, key::mnufich));
    m.push_back(item(key::mnuquitte, key::mnufich, "&Quitter"));

    // Where every desktop program keeps them, second in the bar; greyed until there is a change.
    m.push_back(item(key::mnuedition, key::menuBar, "&Édition"));
    m.push_back(disabled(key::mnuannuler, key::mnuedition, "&Annuler"));
    m.push_back(disabled(key::mnuretablir, key::mnuedition, "&Rétablir"));

    m.push_back(item(key::mnudessin, key::menuBar, "&Dessin"));
    // The scale command looks at the previous number before recording its own, 20, last.
    m.push_back(item(key::mnucadre, key::mnudessin, "&Echelle"));
    m.push_back(separator(key::mnusaut2, key::mnudessin));
    m.push_back(item(key::mnulignes, key::mnudessin, "&Ligne"));
    m.push_back(item(key::mnurec, key::mnudessin, "&Rectangle"));
    m.push_back(item(key::mnucercle, key::mnudessin, "&Cercle"));
    // This caption repeats its parent's, "&Cercle". Lookups compare keys only, so the two entries
    // stay distinct.
    m.push_back(item(key::mnucerclecomplet, key::mnucercle, "&Cercle"));
    m.push_back(item(key::mnuarc, key::mnucercle, "&Arc"));
    m.push_back(item(key::mnuarcconnecté, key::mnucercle, "Arc&Connecté"));
    m.push_back(item(key::mnucourbes, key::mnudessin, "C&ourbe"));
    m.push_back(item(key::mnutexte, key::mnudessin, "&Texte"));
    m.push_back(item(key::mnuecrire, key::mnutexte, "&Ecrire"));
    m.push_back(item(key::mnudéplacer, key::mnutexte, "&Déplacer"));
    m.push_back(item(key::mnucouleur, key::mnudessin, "Co&uleur"));
    m.push_back(item(key::mnufond, key::mnudessin, "&Arrière-plan"));
    m.push_back(item(key::mnupolice, key::mnudessin, "&Police"));
    m.push_back(item(key::mnugomme, key::mnudessin, "&Gomme"));
    m.push_back(item(key::mnusupprime, key::mnudessin, "&Supprimer"));
    m.push_back(separator(key::mnusaut3, key::mnudessin));
    m.push_back(item(key::mnuredessine, key::mnudessin, "Re&dessiner"));

    m.push_back(item(key::mnuinit, key::menuBar, "&Initialiser"));
    m.push_back(item(key::mnupos, key::mnuinit, "&Origine"));
    // These three start greyed. "&Vitesse" still has enabled children, but the children's own
    // flags do not depend on their parent.
    m.push_back(disabled(key::mnuaxes, key::mnuinit, "&Tracé des axes"));
    m.push_back(disabled(key::mnuchangeaxes, key::mnuinit, "&Changement d'axes"));
    m.push_back(disabled(key::mnuvitesse, key::mnuinit, "&Vitesse"));
    m.push_back(item(key::mnuvitdefin, key::mnuvitesse, "&Définir"));
    m.push_back(item(key::mnuvitmodif, key::mnuvitesse, "&Modifier"));
    m.push_back(item(key::mnuparam, key::mnuinit, "&Paramètres"));

    m.push_back(item(key::mnuforces, key::menuBar, "F&orces"));
    m.push_back(item(key::mnuajout, key::mnuforces, "&Ajouter"));
    m.push_back(item(key::mnumodif, key::mnuforces, "&Modifier"));
    m.push_back(item(key::mnudeplaceforce, key::mnuforces, "Dé&placer"));
    m.push_back(item(key::mnusuppr, key::mnuforces, "&Supprimer"));
    m.push_back(item(key::mnuaffichforce, key::mnuforces, "A&fficher"));
    m.push_back(opening(key::mnudefinforce, key::mnuforces, "&Définir"));
    m.push_back(item(key::mnufrottements, key::mnudefinforce, "&Frottements"));
    m.push_back(item(key::mnufrottfluide, key::mnufrottements, "&Fluides"));
    m.push_back(item(key::mnufrottsolide, key::mnufrottements, "&Solides"));
    m.push_back(item(key::mnutensionressort, key::mnudefinforce, "&Tension d'un ressort"));
    m.push_back(item(key::mnuforcecentrale, key::mnudefinforce, "Force &centrale"));
    m.push_back(item(key::mnunewton, key::mnuforcecentrale, "&Newton"));
    m.push_back(item(key::mnucoulomb, key::mnuforcecentrale, "&Coulomb"));
    m.push_back(opening(key::mnusomme, key::mnuforces, "S&omme"));
    m.push_back(item(key::mnunulle, key::mnusomme, "Nulle"));
    // Three levels deep: "S&omme" → "Nulle" → "1 force inconnue".
    m.push_back(item(key::mnu1F, key::mnunulle, "1 force inconnue"));
    m.push_back(item(key::mnu2F, key::mnunulle, "2 forces inconnues"));
    m.push_back(item(key::mnunonnulle, key::mnusomme, "Non nulle"));
    m.push_back(separator(key::mnusaut10, key::mnuforces));
    m.push_back(item(key::mnupendule, key::mnuforces, "&Pendule simple"));

    m.push_back(item(key::mnuchamp, key::menuBar, "&Champ"));
    m.push_back(item(key::mnug, key::mnuchamp, "g"));
    m.push_back(item(key::mnugsinalpha, key::mnuchamp, "g*sin(alpha)"));
    m.push_back(item(key::mnue, key::mnuchamp, "E"));
    m.push_back(item(key::mnub, key::mnuchamp, "B"));
    m.push_back(separator(key::mnusaut6, key::mnuchamp));
    m.push_back(item(key::mnumodifchamp, key::mnuchamp, "&Modifier"));
    m.push_back(item(key::mnumodifE, key::mnumodifchamp, "E"));
    m.push_back(item(key::mnumodifB, key::mnumodifchamp, "B"));
    m.push_back(item(key::mnuchampsuppr, key::mnuchamp, "&Supprimer"));

    m.push_back(item(key::mnutraject, key::menuBar, "&Trajectoire"));
    m.push_back(item(key::mnutracé, key::mnutraject, "&Tracé"));
    m.push_back(item(key::munoptionstracé, key::mnutraject, "&Options"));
    m.push_back(item(key::mnuarret, key::mnutraject, "&Arrêt pour ..."));
    m.push_back(item(key::mnuarretx, key::mnuarret, "&x"));
    m.push_back(item(key::mnuarrety, key::mnuarret, "&y"));
    m.push_back(separator(key::mnusaut4, key::mnutraject));
    // "&Réinitialiser" starts greyed, like "&Annuler" and "&Rétablir".
    m.push_back(disabled(key::mnureinit, key::mnutraject, "&Réinitialiser"));

    m.push_back(item(key::mnufenetres, key::menuBar, "F&enêtres"));
    m.push_back(item(key::mnux, key::mnufenetres, "x(t)"));
    m.push_back(item(key::mnuy, key::mnufenetres, "y(t)"));
    m.push_back(item(key::mnuvx, key::mnufenetres, "vx(t)"));
    m.push_back(item(key::mnuvy, key::mnufenetres, "vy(t)"));
    // The pendulum graph records 81 first; its own command moves on to 90 afterwards.
    m.push_back(disabled(key::mnutéta, key::mnufenetres, "téta(t)"));
    m.push_back(separator(key::mnusaut5, key::mnufenetres));
    m.push_back(item(key::mnusupprfenetre, key::mnufenetres, "&Supprimer"));

    m.push_back(item(key::mnuoutils, key::menuBar, "&Outils"));
    m.push_back(item(key::mnuposi, key::mnuoutils, "&Position"));
    m.push_back(item(key::mnudistance, key::mnuoutils, "&Distance"));
    m.push_back(item(key::MnuAngle, key::mnuoutils, "&Angle"));
    m.push_back(item(key::mnuvite, key::mnuoutils, "&Vitesse"));
    m.push_back(item(key::mnuaccélération, key::mnuoutils, "Accé&lération"));
    m.push_back(opening(key::mnuenergies, key::mnuoutils, "&Energies"));
    m.push_back(item(key::mnuenergiepoint, key::mnuenergies, "&Point par point"));
    m.push_back(separator(key::mnusaut16, key::mnuenergies));
    m.push_back(
        item(key::mnuenergiecourbe1, key::mnuenergies, "courbes à partir de la &Trajectoire"));
    m.push_back(item(key::mnuenergiecourbe2, key::mnuenergies, "courbes sur l'axe des &X"));
    m.push_back(item(key::mnuenergieenveloppe, key::mnuenergies, "&Enveloppes"));
    m.push_back(separator(key::mnusaut17, key::mnuenergies));
    m.push_back(item(key::mnufenetreenergie, key::mnuenergies, "&Fenêtre"));
    m.push_back(separator(key::mnusaut18, key::mnuenergies));
    m.push_back(
        item(key::mnudecalageEp, key::mnuenergies, "&Modification Energie potentielle initiale"));
    m.push_back(item(key::mnutableau, key::mnuoutils, "&Tableau"));
    m.push_back(item(key::mnuvaleurs, key::mnutableau, "&Afficher"));
    m.push_back(item(key::mnucopietableau, key::mnutableau, "&Copier le tableau"));
    m.push_back(item(key::mnuchiffres, key::mnutableau, "C&hiffres significatifs"));
    // The significant-digit choices form a submenu of "C&hiffres significatifs", with "&4" the one
    // checked at start.
    m.push_back(item(key::mnuchiffres3, key::mnuchiffres, "&3"));
    MenuEntry four = item(key::mnuchiffres4, key::mnuchiffres, "&4");
    four.checkedAtStart = true;
    m.push_back(four);
    m.push_back(item(key::mnuchiffres6, key::mnuchiffres, "&6"));
    m.push_back(item(key::mnuexporte, key::mnutableau, "&Exporter"));
    m.push_back(item(key::mnuexcel, key::mnuexporte, "&Excel"));
    m.push_back(item(key::mnuregressi, key::mnuexporte, "Regressi pour Dos/&Généris"));
    m.push_back(item(key::mnuregwin, key::mnuexporte, "&Regressi pour Windows"));
    m.push_back(item(key::mnusynchron, key::mnuexporte, "&Synchronie"));
    m.push_back(item(key::mnueffaceoutils, key::mnuoutils, "E&ffacer outils"));
    m.push_back(separator(key::mnusaut7, key::mnuoutils));
    m.push_back(item(key::mnuzoom, key::mnuoutils, "&Zoom"));
    // "&Taille normale" starts greyed while "&Zoom" is enabled.
    m.push_back(disabled(key::mnutailllenormale, key::mnuoutils, "&Taille normale"));

    // "&Vidéo" has no child in this list, so isParentMenu returns false for it.
    m.push_back(item(key::mnuvidéo, key::menuBar, "&Vidéo"));

    m.push_back(item(key::mnuaide2, key::menuBar, "&?"));
    m.push_back(item(key::mnualgorithmes, key::mnuaide2, "&Modèle, algorithme et simulation"));
    m.push_back(separator(key::mnusaut19, key::mnuaide2));
    m.push_back(item(key::mnusommaire, key::mnuaide2, "&Documentation"));
    m.push_back(item(key::mnuaide, key::mnuaide2, "&Aide contextuelle"));
    return m;
}

}  // namespace

// Built on the first call by a function-local static, whose initialization C++ runs exactly once.
// The returned reference, and pointers into it, stay valid for the rest of the program.
const std::vector<MenuEntry>& mainMenuEntries() {
    static const std::vector<MenuEntry> entries = buildMenu();
    return entries;
}

// A parent is any entry whose key appears as some other entry's parent. Each call is a linear scan
// of the whole list. For example, mnufich is a parent because mnunouveau names it, while mnuquitte
// is not. Both keys are compared as ControlName values.
bool isParentMenu(const MenuEntry& entry) {
    for (const auto& e : mainMenuEntries()) {
        if (ControlName(e.parent) == ControlName(entry.key)) return true;
    }
    return false;
}

// Returns a pointer to the first entry whose key equals the given name, or nullptr when no entry
// has that key. The pointer refers into the static vector, not to a copy.
const MenuEntry* findMenuEntry(const ControlName& key) {
    for (const auto& e : mainMenuEntries()) {
        if (key == e.key) return &e;
    }
    return nullptr;
}

// The tooltip of each icon and the menu key whose command the icon runs. An icon's index is its
// position here, and iconControlName(i) names its control. placeMeasuredTrajectory clears the
// borders of icons 18, 20 and 21, which are "Règle", "Outil vitesse" and "Outil accélération".
// Inserting or reordering icons shifts those indices.
const std::vector<ToolIcon>& toolIcons() {
    static const std::vector<ToolIcon> icons = {
        {"Nouveau", key::mnunouveau},
        {"Ouvrir", key::mnucharge},
        {"Enregistrer", key::mnusauve},
        {"Imprimer", key::mnuimprime},
        {"Echelle", key::mnucadre},
        {"Origine", key::mnupos},
        {"Axes", key::mnuaxes},
        {"Vitesse initiale", key::mnuvitdefin},
        {"Ajouter force", key::mnuajout},
        {"Dessin ligne", key::mnulignes},
        {"Dessin rectangle", key::mnurec},
        {"Dessin cercle", key::mnucerclecomplet},
        {"Gomme", key::mnugomme},
        {"Police", key::mnupolice},
        {"Texte", key::mnuecrire},
        {"Couleur", key::mnucouleur},
        {"Trajectoire", key::mnutracé},
        {"Redessiner", key::mnuredessine},
        {"Règle", key::mnudistance},
        {"Rapporteur", key::MnuAngle},
        {"Outil vitesse", key::mnuvite},
        {"Outil accélération", key::mnuaccélération},
    };
    return icons;
}

// Each group's icons run from its firstIcon to the next group's firstIcon, and the last group runs
// to the end of toolIcons(). The starts must therefore increase. With 22 icons this gives Fichier
// 0–3, Dessin 4–15 and Outils 16–21. Laid out two per row, that is 2, 6 and 3 rows of 315 twips.
const std::vector<ToolIconGroup>& toolIconGroups() {
    static const std::vector<ToolIconGroup> groups = {
        {"Fichier", 0}, {"Dessin", 4}, {"Outils", 16}};
    return groups;
}

}  // namespace velmora
