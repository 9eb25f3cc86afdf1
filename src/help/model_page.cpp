/*
 * Supplies the model page's nine fixed paragraphs (the physical model, the RK4 integration method
 * and the limits of the simulation) as one array that lives for the whole run and is returned by
 * reference.
 */
#include "help/model_page.h"

namespace velmora {

// Each call returns the same array.
const std::array<const char*, 9>& modelPageParagraphs() {
    // Built once, on the first call; concurrent first calls wait for that single initialisation.
    // With fewer than 9 literals the last elements would be null pointers, and with more the code
    // would not compile.
    static const std::array<const char*, 9> kParagraphs{
        "Modèle utilisé : Deuxième loi de Newton (théorème du centre d'inertie).",
        "Limites de l'étude : le programme étudie le mouvement du centre d'inertie d'un solide, "
        "et seulement des trajectoires planes.",
        "Algorithme utilisé pour résoudre les systèmes d'équations différentielles : Runge-Kutta "
        "d'ordre 4 (RK4).",
        "Fonctionnement : à partir des forces appliquées (constantes, dépendant de la vitesse ou "
        "de la position, dues à des champs), le programme établit les équations différentielles "
        "du mouvement du centre d'inertie.",
        "A partir de la position et de la vitesse initiales, il calcule pas à pas les positions "
        "successives du mobile.",
        "Limites de la simulation : elle repose sur le théorème du centre d'inertie ; elle ne "
        "peut donc servir ni à découvrir ni à vérifier ce théorème, mais elle permet de "
        "confronter au modèle des prévisions ou des mesures faites sur une vidéo.",
        "Remarque importante : le programme ne contient aucune situation préprogrammée, "
        "contrairement aux logiciels construits sur un seul modèle théorique ; l'utilisateur "
        "doit d'abord réfléchir aux paramètres qui comptent.",
        "Les méthodes numériques sont approchées : le pas de calcul dt doit être choisi avec "
        "soin. Une orbite de satellite qui ne se referme pas demande un pas plus petit, au prix "
        "d'un temps de calcul plus long.",
        "Les valeurs sont affichées avec 2 ou 3 chiffres significatifs ; le calcul est fait en "
        "double précision, avec environ 15 chiffres significatifs.",
    };
    // The pointers refer to string literals with static storage, so they stay valid after the
    // return.
    return kParagraphs;
}

}  // namespace velmora
