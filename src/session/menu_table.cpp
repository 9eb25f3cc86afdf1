#include "session/menu_table.h"

namespace velmora {

namespace {

MenuEntry item(const char* key, const char* parent, const char* caption, int number) {
    return {key, parent, caption, number};
}
MenuEntry disabled(const char* key, const char* parent, const char* caption, int number) {
    MenuEntry e = item(key, parent, caption, number);
    e.enabledAtStart = false;
    return e;
}
MenuEntry separator(const char* key, const char* parent) {
    MenuEntry e = item(key, parent, "", 0);
    e.separator = true;
    return e;
}
MenuEntry opening(const char* key, const char* parent, const char* caption, int number) {
    MenuEntry e = item(key, parent, caption, number);
    e.actsWhenOpened = true;
    return e;
}

std::vector<MenuEntry> buildMenu() {
    std::vector<MenuEntry> m;
    m.push_back(item("mnufich", "", "&Fichier", 0));
    m.push_back(item("mnunouveau", "mnufich", "&Nouveau", 10));
    m.push_back(item("mnucharge", "mnufich", "&Ouvrir", 11));
    m.push_back(item("mnusauve", "mnufich", "&Enregistrer", 12));
    m.push_back(separator("mnusaut8", "mnufich"));
    m.push_back(item("mnuimprime", "mnufich", "&Imprimer", 13));
    m.push_back(item("mnucopieecran", "mnufich", "&Copie d'écran", 13));
    m.push_back(separator("mnusaut9", "mnufich"));
    m.push_back(item("mnutableur", "mnufich", "&Tableur", 14));
    m.push_back(separator("mnusaut11", "mnufich"));
    m.push_back(item("mnuversion", "mnufich", "&Version", 0));
    m.push_back(item("mnusimplifié", "mnuversion", "&Simplifiée", 15));
    MenuEntry complete = item("mnucomplete", "mnuversion", "&Complète", 15);
    complete.checkedAtStart = true;
    m.push_back(complete);
    m.push_back(item("mnuapropos", "mnufich", "&A propos de ...", 0));
    m.push_back(separator("mnusaut1", "mnufich"));
    m.push_back(item("mnuquitte", "mnufich", "&Quitter", 16));

    // Where every desktop program keeps them, second in the bar; greyed until there is a change.
    m.push_back(item("mnuedition", "", "&Édition", 0));
    m.push_back(disabled("mnuannuler", "mnuedition", "&Annuler", 17));
    m.push_back(disabled("mnuretablir", "mnuedition", "&Rétablir", 18));

    m.push_back(item("mnudessin", "", "&Dessin", 0));
    // The scale command looks at the previous number before recording its own, 20, last.
    m.push_back(item("mnucadre", "mnudessin", "&Echelle", 0));
    m.push_back(separator("mnusaut2", "mnudessin"));
    m.push_back(item("mnulignes", "mnudessin", "&Ligne", 21));
    m.push_back(item("mnurec", "mnudessin", "&Rectangle", 22));
    m.push_back(item("mnucercle", "mnudessin", "&Cercle", 0));
    m.push_back(item("mnucerclecomplet", "mnucercle", "&Cercle", 23));
    m.push_back(item("mnuarc", "mnucercle", "&Arc", 23));
    m.push_back(item("mnuarcconnecté", "mnucercle", "Arc&Connecté", 23));
    m.push_back(item("mnucourbes", "mnudessin", "C&ourbe", 24));
    m.push_back(item("mnutexte", "mnudessin", "&Texte", 0));
    m.push_back(item("mnuecrire", "mnutexte", "&Ecrire", 25));
    m.push_back(item("mnudéplacer", "mnutexte", "&Déplacer", 25));
    m.push_back(item("mnucouleur", "mnudessin", "Co&uleur", 0));
    m.push_back(item("mnufond", "mnudessin", "&Arrière-plan", 27));
    m.push_back(item("mnupolice", "mnudessin", "&Police", 28));
    m.push_back(item("mnugomme", "mnudessin", "&Gomme", 29));
    m.push_back(item("mnusupprime", "mnudessin", "&Supprimer", 31));
    m.push_back(separator("mnusaut3", "mnudessin"));
    m.push_back(item("mnuredessine", "mnudessin", "Re&dessiner", 32));

    m.push_back(item("mnuinit", "", "&Initialiser", 0));
    m.push_back(item("mnupos", "mnuinit", "&Origine", 40));
    m.push_back(disabled("mnuaxes", "mnuinit", "&Tracé des axes", 41));
    m.push_back(disabled("mnuchangeaxes", "mnuinit", "&Changement d'axes", 42));
    m.push_back(disabled("mnuvitesse", "mnuinit", "&Vitesse", 0));
    m.push_back(item("mnuvitdefin", "mnuvitesse", "&Définir", 43));
    m.push_back(item("mnuvitmodif", "mnuvitesse", "&Modifier", 0));
    m.push_back(item("mnuparam", "mnuinit", "&Paramètres", 44));

    m.push_back(item("mnuforces", "", "F&orces", 0));
    m.push_back(item("mnuajout", "mnuforces", "&Ajouter", 50));
    m.push_back(item("mnumodif", "mnuforces", "&Modifier", 51));
    m.push_back(item("mnudeplaceforce", "mnuforces", "Dé&placer", 52));
    m.push_back(item("mnusuppr", "mnuforces", "&Supprimer", 53));
    m.push_back(item("mnuaffichforce", "mnuforces", "A&fficher", 54));
    m.push_back(opening("mnudefinforce", "mnuforces", "&Définir", 0));
    m.push_back(item("mnufrottements", "mnudefinforce", "&Frottements", 0));
    m.push_back(item("mnufrottfluide", "mnufrottements", "&Fluides", 55));
    m.push_back(item("mnufrottsolide", "mnufrottements", "&Solides", 55));
    m.push_back(item("mnutensionressort", "mnudefinforce", "&Tension d'un ressort", 55));
    m.push_back(item("mnuforcecentrale", "mnudefinforce", "Force &centrale", 0));
    m.push_back(item("mnunewton", "mnuforcecentrale", "&Newton", 55));
    m.push_back(item("mnucoulomb", "mnuforcecentrale", "&Coulomb", 55));
    m.push_back(opening("mnusomme", "mnuforces", "S&omme", 0));
    m.push_back(item("mnunulle", "mnusomme", "Nulle", 0));
    m.push_back(item("mnu1F", "mnunulle", "1 force inconnue", 57));
    m.push_back(item("mnu2F", "mnunulle", "2 forces inconnues", 57));
    m.push_back(item("mnunonnulle", "mnusomme", "Non nulle", 57));
    m.push_back(separator("mnusaut10", "mnuforces"));
    m.push_back(item("mnupendule", "mnuforces", "&Pendule simple", 58));

    m.push_back(item("mnuchamp", "", "&Champ", 0));
    m.push_back(item("mnug", "mnuchamp", "g", 60));
    m.push_back(item("mnugsinalpha", "mnuchamp", "g*sin(alpha)", 61));
    m.push_back(item("mnue", "mnuchamp", "E", 62));
    m.push_back(item("mnub", "mnuchamp", "B", 63));
    m.push_back(separator("mnusaut6", "mnuchamp"));
    m.push_back(item("mnumodifchamp", "mnuchamp", "&Modifier", 0));
    m.push_back(item("mnumodifE", "mnumodifchamp", "E", 64));
    m.push_back(item("mnumodifB", "mnumodifchamp", "B", 64));
    m.push_back(item("mnuchampsuppr", "mnuchamp", "&Supprimer", 65));

    m.push_back(item("mnutraject", "", "&Trajectoire", 0));
    m.push_back(item("mnutracé", "mnutraject", "&Tracé", 70));
    m.push_back(item("munoptionstracé", "mnutraject", "&Options", 71));
    m.push_back(item("mnuarret", "mnutraject", "&Arrêt pour ...", 0));
    m.push_back(item("mnuarretx", "mnuarret", "&x", 72));
    m.push_back(item("mnuarrety", "mnuarret", "&y", 72));
    m.push_back(separator("mnusaut4", "mnutraject"));
    m.push_back(disabled("mnureinit", "mnutraject", "&Réinitialiser", 73));

    m.push_back(item("mnufenetres", "", "F&enêtres", 0));
    m.push_back(item("mnux", "mnufenetres", "x(t)", 80));
    m.push_back(item("mnuy", "mnufenetres", "y(t)", 81));
    m.push_back(item("mnuvx", "mnufenetres", "vx(t)", 82));
    m.push_back(item("mnuvy", "mnufenetres", "vy(t)", 83));
    // The pendulum graph records 81 first; its own command moves on to 90 afterwards.
    m.push_back(disabled("mnutéta", "mnufenetres", "téta(t)", 81));
    m.push_back(separator("mnusaut5", "mnufenetres"));
    m.push_back(item("mnusupprfenetre", "mnufenetres", "&Supprimer", 84));

    m.push_back(item("mnuoutils", "", "&Outils", 0));
    m.push_back(item("mnuposi", "mnuoutils", "&Position", 90));
    m.push_back(item("mnudistance", "mnuoutils", "&Distance", 91));
    m.push_back(item("MnuAngle", "mnuoutils", "&Angle", 92));
    m.push_back(item("mnuvite", "mnuoutils", "&Vitesse", 93));
    m.push_back(item("mnuaccélération", "mnuoutils", "Accé&lération", 94));
    m.push_back(opening("mnuenergies", "mnuoutils", "&Energies", 95));
    m.push_back(item("mnuenergiepoint", "mnuenergies", "&Point par point", 95));
    m.push_back(separator("mnusaut16", "mnuenergies"));
    m.push_back(
        item("mnuenergiecourbe1", "mnuenergies", "courbes à partir de la &Trajectoire", 95));
    m.push_back(item("mnuenergiecourbe2", "mnuenergies", "courbes sur l'axe des &X", 95));
    m.push_back(item("mnuenergieenveloppe", "mnuenergies", "&Enveloppes", 95));
    m.push_back(separator("mnusaut17", "mnuenergies"));
    m.push_back(item("mnufenetreenergie", "mnuenergies", "&Fenêtre", 95));
    m.push_back(separator("mnusaut18", "mnuenergies"));
    m.push_back(
        item("mnudecalageEp", "mnuenergies", "&Modification Energie potentielle initiale", 95));
    m.push_back(item("mnutableau", "mnuoutils", "&Tableau", 0));
    m.push_back(item("mnuvaleurs", "mnutableau", "&Afficher", 14));
    m.push_back(item("mnucopietableau", "mnutableau", "&Copier le tableau", 14));
    m.push_back(item("mnuchiffres", "mnutableau", "C&hiffres significatifs", 0));
    m.push_back(item("mnuchiffres3", "mnuchiffres", "&3", 14));
    MenuEntry four = item("mnuchiffres4", "mnuchiffres", "&4", 14);
    four.checkedAtStart = true;
    m.push_back(four);
    m.push_back(item("mnuchiffres6", "mnuchiffres", "&6", 14));
    m.push_back(item("mnuexporte", "mnutableau", "&Exporter", 0));
    m.push_back(item("mnuexcel", "mnuexporte", "&Excel", 14));
    m.push_back(item("mnuregressi", "mnuexporte", "Regressi pour Dos/&Généris", 14));
    m.push_back(item("mnuregwin", "mnuexporte", "&Regressi pour Windows", 14));
    m.push_back(item("mnusynchron", "mnuexporte", "&Synchronie", 14));
    m.push_back(item("mnueffaceoutils", "mnuoutils", "E&ffacer outils", 0));
    m.push_back(separator("mnusaut7", "mnuoutils"));
    m.push_back(item("mnuzoom", "mnuoutils", "&Zoom", 96));
    m.push_back(disabled("mnutailllenormale", "mnuoutils", "&Taille normale", 97));

    m.push_back(item("mnuvidéo", "", "&Vidéo", 100));

    m.push_back(item("mnuaide2", "", "&?", 0));
    m.push_back(item("mnualgorithmes", "mnuaide2", "&Modèle, algorithme et simulation", 0));
    m.push_back(separator("mnusaut19", "mnuaide2"));
    m.push_back(item("mnusommaire", "mnuaide2", "&Documentation", 0));
    m.push_back(item("mnuaide", "mnuaide2", "&Aide contextuelle", 0));
    return m;
}

}  // namespace

const std::vector<MenuEntry>& mainMenuEntries() {
    static const std::vector<MenuEntry> entries = buildMenu();
    return entries;
}

const MenuEntry* findMenuEntry(const std::string& key) {
    for (const auto& e : mainMenuEntries()) {
        if (key == e.key) return &e;
    }
    return nullptr;
}

const std::vector<ToolIcon>& toolIcons() {
    static const std::vector<ToolIcon> icons = {
        {"Nouveau", "mnunouveau"},
        {"Ouvrir", "mnucharge"},
        {"Enregistrer", "mnusauve"},
        {"Imprimer", "mnuimprime"},
        {"Echelle", "mnucadre"},
        {"Origine", "mnupos"},
        {"Axes", "mnuaxes"},
        {"Vitesse initiale", "mnuvitdefin"},
        {"Ajouter force", "mnuajout"},
        {"Dessin ligne", "mnulignes"},
        {"Dessin rectangle", "mnurec"},
        {"Dessin cercle", "mnucerclecomplet"},
        {"Gomme", "mnugomme"},
        {"Police", "mnupolice"},
        {"Texte", "mnuecrire"},
        {"Couleur", "mnucouleur"},
        {"Trajectoire", "mnutracé"},
        {"Redessiner", "mnuredessine"},
        {"Règle", "mnudistance"},
        {"Rapporteur", "MnuAngle"},
        {"Outil vitesse", "mnuvite"},
        {"Outil accélération", "mnuaccélération"},
    };
    return icons;
}

const std::vector<ToolIconGroup>& toolIconGroups() {
    static const std::vector<ToolIconGroup> groups = {
        {"Fichier", 0}, {"Dessin", 4}, {"Outils", 16}};
    return groups;
}

}  // namespace velmora
