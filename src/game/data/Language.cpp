/*
 * Keeps the game's texts in English and Spanish and hands out those of one language. A constant
 * table ties each string member of Language to its two wordings; the constructor walks the table
 * once and copies one wording into each member. After that the texts can be read from the members,
 * or looked up by number through stageTitle and worldName, which go through two short lists of
 * members. The constructor compares the language code exactly, so a full system tag has to pass
 * through codeOf first. The tables never change, and each Language object owns its own strings.
 */
#include "game/data/Language.h"

#include <array>

namespace zumlet {
namespace {

using L = Language;

// One row of the table: where a text goes and its two wordings. A new text needs a string member
// in Language and a row here; a member without a row is not touched by the constructor. Rows are
// filled by position, and since both wordings have the same type, the compiler accepts them in the
// wrong order, so English must come first. Should two rows name the same member, the later one
// wins.
struct Text {
    // A pointer to member names a place within the class and not within an object, which lets the
    // table be a compile-time constant before any Language exists. It needs an object to be of
    // use, which the constructor supplies with this->*. Only std::string members fit; a member of
    // another type does not compile.
    std::string Language::*field;
    // This wording also serves every language code other than "es". It must not be null, because a
    // std::string cannot be assigned from a null pointer; a text with nothing to show is written
    // as "", as in the rows for stages 100, 101 and 106. A row that leaves out a wording would
    // compile and hold a null.
    const char* english;
    // An empty wording is used as it stands, with no fallback to the English one. Marks such as
    // %SCORE% and $value are copied into the member unchanged, so a translation has to carry the
    // same mark, spelled the same way, as its English partner.
    const char* spanish;
};

/// Blanks at either end of a text are layout, and belong to it.
constexpr Text TEXTS[] = {
    // Stage titles
    {&L::LEVEL_1, "Prologue. Stage 1:\nZumlet finds the tragedy.", "Prólogo. Nivel 1:\nZumlet encuentra la tragedia"},
    {&L::LEVEL_2, "Prologue. Stage 2:\nDefend your hive and collect pollen!",
     "Prólogo. Nivel 2:\nDefiende la colmena y recoge el pólen"},
    {&L::LEVEL_3, "Stage 1-1:\nGo after the evil wasp queens!", "Nivel 1-1:\nVe a por las malvadas reinas avispas"},
    {&L::LEVEL_4, "Stage 1-2:\nThe enemy hive is on this tree.", "Nivel 1-2:\nLa colmena enemiga está en ese árbol"},
    {&L::LEVEL_5, "Stage 1-3:\nEnemy hive is in this branch, let's go!",
     "Nivel 1-3:\nLa colmena enemiga está en esta rama, vamos"},
    {&L::LEVEL_6, "Stage 1-4:\nFind the queen wasp and avenge your hive.",
     "Nivel 1-4:\nBusca la avispa reina y venga tu colmena"},
    {&L::LEVEL_7, "Stage 1-5:\nEscape from the hive!", "Nivel 1-5:\nEscapa de la colmena!"},
    {&L::LEVEL_8, "Interlude 1:\nCareful with the bee-eaters!", "Interludio 1:\nCuidado con los abejarucos"},
    {&L::LEVEL_9, "BONUS STAGE 1:\nFlies have gone mad! Recover the pollen!",
     "BONUS 1:\nSe escapan, recupera el pólen"},
    {&L::LEVEL_10, "Stage 2-1:\nThe forest. Find the brown wasps!",
     "Nivel 2-1:\nEl bosque: encuentra las avispas marrones"},
    {&L::LEVEL_11, "Stage 2-2:\nEnemy hive is inside this tree, let's go!",
     "Nivel 2-2:\nLa colmena enemiga está dentro de este árbol"},
    {&L::LEVEL_12, "Stage 2-3:\nFind the second queen wasp and avenge your hive.",
     "Nivel 2-3:\nBusca la segunda avispa reina y venga tu colmena"},
    {&L::LEVEL_13, "Stage 2-4:\nEscape from the hive!", "Nivel 2-4:\nEscapa de la colmena!"},
    {&L::LEVEL_14, "Interlude 2:\nCareful with the bee-eaters!", "Interludio 2:\nCuidado con los abejarucos"},
    {&L::LEVEL_15, "Stage 3-1:\nThe Swamp. Find the black wasps!",
     "Nivel 3-1:\nLa cienaga: Encuentra las avispas negras"},
    {&L::LEVEL_16, "Stage 3-2:\nEnemy hive is in this rock, let's go!",
     "Nivel 3-2:\nLa colmena enemiga está en esta roca"},
    {&L::LEVEL_17, "Stage 3-3:\nThe nest is inside this hole. Find the queen",
     "Nivel 3-3:\nEl nido está dentro de este agujero, encuentra la reina"},
    {&L::LEVEL_18, "BONUS STAGE 2:\nFlies have gone mad! Recover the pollen!",
     "BONUS 2:\nSe escapan, recupera el pólen"},
    {&L::LEVEL_19, "Stage 4-1:\nThe dark forest. Find the hornets!",
     "Nivel 4-1:\nEl bosque oscuro: Encuentra las vespas"},
    {&L::LEVEL_20, "Stage 4-2:\nEnemy hive is in this tree, let's go!", "Nivel 4-2:\nLa colmena enemiga por aquí..."},
    {&L::LEVEL_21, "Stage 4-3:\nFind the hornets nest.", "Nivel 4-3:\nBusca las vespas"},
    {&L::LEVEL_22, "Stage 4-4:\nThe hornet queen is near.", "Nivel 4-4:\nLa reina vespa está cerca"},
    {&L::LEVEL_23, "Stage 4-5:\nEscape the hive before is too late.",
     "Nivel 4-5:\nEscapa de la colmena antes de que sea demasiado tarde!"},
    {&L::LEVEL_100, "", ""},
    {&L::LEVEL_101, "", ""},
    {&L::LEVEL_106, "", ""},

    // Difficulty names
    {&L::LEVEL_EASY, "BEGINNER", "NOVATO"},
    {&L::LEVEL_NORMAL, "NORMAL", "NORMAL"},
    {&L::LEVEL_HARD, "ARCADE", "ARCADE"},
    {&L::LEVEL_VERY_HARD, "EXPERT", "EXPERTO"},
    {&L::LEVEL_BULLET_HELL, "BULLET HELL", "BULLET HELL"},
    {&L::LEVEL_RIDICULOUS, "MADNESS", "LOCURA"},
    {&L::LEVEL_CONTEST, "PIXELFIESTA", "PIXELFIESTA"},

    // World menu
    {&L::WORLD_0, "INTRO : PRELUDE", "INTRODUCCION : PRELUDIO"},
    {&L::WORLD_1, "WORLD 1: FIELDS", "MUNDO 1: CAMPOS"},
    {&L::WORLD_2, "WORLD 2: FOREST", "MUNDO 2: BOSQUE"},
    {&L::WORLD_3, "WORLD 3: SWAMP", "MUNDO 3: CIENAGA"},
    {&L::WORLD_4, "WORLD 4: DARKNESS", "MUNDO 4: OSCURIDAD"},
    {&L::SELECT_WORLD, "SELECT WORLD TO START", "ELIGE MUNDO PARA EMPEZAR"},
    {&L::UNKNOWN_WORLD, "UNDISCOVERED WORLD", "MUNDO SIN DESCUBRIR"},
    {&L::WORLD_NOT_EASY, "WORLD N.A IN EASY MODE", "NO DISP. EN MODO FACIL"},

    // Title screen
    {&L::NEW_GAME, "  New game", "  Juego nuevo"},
    {&L::OPTIONS, "Options  ", "Opciones  "},
    {&L::CONTINUE_GAME, "  Continue  ", "  Continuar  "},
    {&L::SIGN_IN_GOOGLE_BUTTON, "   ENABLE\n   ON-LINE\n   HI-SCORES", "  ACTIVAR \n  PUNTUACIONES\n  ON-LINE"},
    {&L::SHARE_APP, "Hey, take a look to this cool game called Zumlet. Can you beat my HI-SCORE with %SCORE% points? ",
     "Hey, echa un vistazo a este juego molón llamado Zumlet. Puedes batir mi marca de %SCORE% puntos? "},
    {&L::SHARE_COPIED, "COPIED! PASTE IT TO YOUR FRIENDS.", "COPIADO! PEGALO Y COMPARTELO."},

    {&L::BOARDS_TITLE, "Leaderboards", "Clasificaciones"},
    {&L::BOARD_SCORES, "BEST SCORES", "MEJORES PUNTUACIONES"},
    {&L::BOARD_KILLS, "BUGS BEATEN", "BICHOS MACHACADOS"},
    {&L::BOARDS_CLOSE, "CLOSE", "CERRAR"},
    {&L::BOARDS_LOADING, "Loading...", "Cargando..."},
    {&L::BOARDS_EMPTY, "No scores yet. Be the first!", "Aún no hay puntuaciones. ¡Estrena la lista!"},
    {&L::BOARDS_FAILED, "The scores could not be fetched.\nPlease try again later.",
     "No se pudieron cargar las puntuaciones.\nInténtalo más tarde."},
    {&L::BOARDS_YOU, "You", "Tú"},

    // HUD messages
    {&L::POINTS, "POINTS", "PUNTOS"},
    {&L::WELCOME_NOGPU, "WARNING: GPU NOT ENABLED!", "ADVERTENCIA: GPU NO HABILITADA!"},
    {&L::RESUME_GAME_ERASE, "RESUMING GAME\n WARNING: Saved game erased!",
     "RESTAURANDO PARTIDA\n ATENCION: Partida guardada borrada!"},
    {&L::SECRET_LEVELS_ON, "CONGRATULATIONS:\nHIDDEN LEVELS: ENABLED", "FELICIDADES:\nNIVELES ESCONDIDOS : ACTIVADOS"},
    {&L::KILL_BOSS_SWIPE, "KILL THE BOSS BY SWIPING UP NOW!", "ELIMINA AL JEFE ARRASTRANDO HACIA ARRIBA!"},
    {&L::KILL_BOSS_BUTTTON_2, "KILL THE BOSS PRESSING 'BOMB' BUTTON NOW!",
     "ELIMINA AL JEFE PULSANDO BOTON 'BOMBA' AHORA!"},
    {&L::KILL_BOSS_BUTTTON_OUYA, "KILL THE BOSS PRESSING 'BOMB' BUTTON NOW!",
     "ELIMINA AL JEFE PULSANDO BOTON 'BOMBA' AHORA!"},
    {&L::WELCOME_OUYA, "NAVIGATE MENUS USING OUYA TOUCH PAD", "NAVEGA LOS MENUS USANDO EL CONTROL TACTIL"},

    // Interlude and score tally
    {&L::INTERLUDE_SCORE, "SCORE: ", "PUNTUACION: "},
    {&L::WORD_BONUS, "BONUS", "BONUS"},
    {&L::INTERLUDE_BONUS_SCORE, "PREPARE FOR BONUS SCORE", "PREPARATE PARA PUNTUACION BONUS"},
    {&L::INTERLUDE_SECONDS, "SECONDS", "SEGUNDOS"},
    {&L::INTERLUDE_LIVES, "LIVES", "VIDAS"},
    {&L::INTERLUDE_TOTAL_BONUS, "TOTAL BONUS: ", "BONUS TOTAL: "},
    {&L::INTERLUDE_FINAL_SCORE, "FINAL SCORE: ", "PUNTOS FINAL: "},
    {&L::INTERLUDE_PRESS_TO_CONTINUE_NEXT_LEVEL, "PRESS TO CONTINUE WITH NEXT LEVEL!",
     "PULSA PARA CONTINUAR AL SIGUIENTE NIVEL!"},
    {&L::TOTAL_DESTROY, "MINIONS KILLED: ", "ESBIRROS MACHACADOS: "},
    {&L::NO_ADS_AVAILABLE, "No advert is available right now.", "No hay anuncios disponibles ahora."},
    {&L::AD_SPONSOR_CLICKED_THANKS, "Thanks!\n ;).", "Gracias\n ;)"},

    // Instruction pictures
    {&L::INSTRUCTIONS_HOW_TO_PLAY_TITLE, "How to play", "Cómo jugar"},
    {&L::INSTRUCTIONS_HOW_TO_PLAY_TEXT2, "Move and shoot with one finger.  ", "Mueve y dispara con solo un dedo"},
    {&L::INSTRUCTIONS_HOW_TO_PLAY_TEXT3, "You can customise in settings",
     "Puedes personalizar desde opciones\n(OPCIONES DE CONTROL)"},
    {&L::INSTRUCTIONS_WHAT_TO_DO_TITLE, "What to do in vertical levels", "Qué hacer en los niveles verticales"},
    {&L::INSTRUCTIONS_WHAT_TO_DO_TEXT2, "CATCH THE POLLEN...", "RECOGE POLEN..."},
    {&L::INSTRUCTIONS_WHAT_TO_DO_TEXT3, "...and shoot the boss!", "...y dispáraselo al jefe!"},
    {&L::INSTRUCTIONS_WHAT_TO_DO_TEXT4, "...fill the power bar... ", "...llena la barra de poder... "},
    {&L::INSTRUCTIONS_WHAT_TO_DO_TEXT5, "before time runs out", "antes de que se acabe el tiempo"},
    {&L::NEW_HI_SCORE, "Hey!\nYou got the high score!", "BIEN HECHO:\nHAS BATIDO LA MAXIMA PUNTUACION!"},

    // Ending and credits
    {&L::CONGRATULATIONS_END_GAME,
     "CONGRATULATIONS!!!\n\nYou escaped from the hornets' hive and avenged your hive and queen !\nWELL DONE!",
     "FELICIDADES!!!\n\nHas escapado de la colmena de vespas y has vengado a tu reina\n\n\nBIEN HECHO!."},
    {&L::CONGRATULATIONS_END_GAME_MADNESS,
     "YOU HAVE BEATEN MADNESS!\n\nEVERY WASP, EVERY HORNET, EVERY LAST STING,\nAND NOT ONE OF THEM COULD STOP YOU.\n\n"
     "THE HIVE WILL HUM YOUR NAME\nFOR A THOUSAND SUMMERS.\n\nOR WAS IT JUST LUCK?\nTHERE IS ONE WAY TO KNOW: DO IT "
     "AGAIN.\n\n"
     "GREETINGS FROM ALL OF US BEES!",
     "HAS VENCIDO A LA LOCURA!\n\nCADA AVISPA, CADA VESPA, CADA AGUIJON,\nY NINGUNO HA PODIDO CONTIGO.\n\n"
     "LA COLMENA ZUMBARA TU NOMBRE\nDURANTE MIL VERANOS.\n\nO HA SIDO SOLO SUERTE?\nHAY UNA FORMA DE SABERLO: HAZLO "
     "OTRA VEZ.\n\n"
     "UN SALUDO DE TODAS LAS ABEJAS!"},
    {&L::NEW_DIFFICULTY_ADDED,
     "ATTENTION!\nGAME EXTENDED!\nCheck for new levels of difficulty added.\nThere are 6 in total!",
     "ATENCION!\nJUEGO EXTENDIDO!\nSe ha añadido un nuevo nivel de dificultad.\nHay 6 en total!"},
    {&L::THANKS_FOR_PLAYING, "Thanks for playing", "Gracias por jugar!"},
    {&L::EASY_MODE_END, "Thanks for playing the EASY MODE.\n\nPlay normal difficulty to enjoy the whole game.",
     "Gracias por jugar!\nEsperamos que hayas disfrutado del MODO FACIL. \n\nJuega el modo normal para disfrutar de "
     "todos los niveles del juego."},

    // Main menu
    {&L::PAUSED, "Paused", "En pausa"},
    {&L::CLOSE_MENU, "Close menu", "Cerrar menú"},
    {&L::EXIT_GAME, "Exit Game", "Salir del juego"},
    {&L::CONTROL_SETTINGS, "CONTROL SETTINGS", "OPCIONES DE CONTROL"},
    {&L::AUDIO_LEVELS, "AUDIO LEVELS", "NIVELES DE AUDIO"},
    {&L::GRAPHIC_DETAIL, "GRAPHIC OPTIONS", "OPCIONES DE GRAFICOS"},
    {&L::HOW_TO_PLAY, "HOW TO PLAY", "INSTRUCCIONES"},
    {&L::MAIN_MENU, "MAIN MENU", "MENU PRINCIPAL"},
    {&L::SHOW_LEADERBOARDS, "VIEW ONLINE HI-SCORES", "VER PUNTUACIONES ON-LINE"},
    {&L::GAME_STATS, "LOCAL GAME STATS", "ESTADISTICAS DE JUEGO LOCAL"},
    {&L::SIGN_OUT_GOOGLE_GAMES, "DISABLE ON-LINE HI-SCORES", "DESACTIVAR PUNTUACIONES ON-LINE"},

    // Settings screens
    {&L::WORD_BACK, "Back", "Volver"},
    {&L::VOLUME_OPTIONS, "Volume options", "Opciones de volumen"},
    {&L::VOLUME_FX, "Effects Volume:", "Volumen de efectos:"},
    {&L::VOLUME_MUSIC, "Music volume:", "Volumen de la música:"},
    {&L::GRAPHIC_OPTIONS, "Graphic Options", "Opciones de Gráficos"},
    {&L::HIGH_DETAIL_LEVEL, "High Detail Level:", "ALTO DETALLE:"},
    {&L::PLEASE_SELECT_DETAILS, "Please select graphic details:", "Por favor seleccione detalles gráficos:"},
    {&L::GAME_WILL_DISPLAY, "The game will display", "El juego mostrará"},
    {&L::WORD_FULL, "FULL", "TODO EL"},
    {&L::WORD_LOW, "LOW", "POCO"},
    {&L::WORD_DETAIL, "detail", "detalle"},
    {&L::GAME_PLAY_SLOW_DEVICE, "You can play the game in a SLOW DEVICE.", "Puedes jugar en un dispositivo lento."},
    {&L::CONTROLLER_OPTIONS, "Control options", "Opticiones de control"},
    {&L::CONTROLLER_OPTIONS_DISPLAY_HELPER, "Display touch helper:", "Mostrar asistente táctil:"},
    {&L::CONTROLLER_OPTIONS_MOVE_LEFT_FINGER, "Move with left finger:", "Mover con el dedo izquierdo:"},
    {&L::CONTROLLER_OPTIONS_SENSITIVITY, "Movement sensitivity: $value", "Sensibilidad de movimiento: $value"},
    {&L::CONTROLLER_OPTIONS_MOVE_AND_SHOOT, "Autofire:", "Autodisparo:"},
    {&L::CONTROLLERS_CHANGE_GAMEPAD_BUTTONS, "Change Gamepad buttons:", "Cambiar botones del gamepad:"},
    {&L::CONTROLLERS_REDEFINE_BUTTONS_NOW, "Redefine buttons now", "Define botones ahora"},
    {&L::CONTROLLERS_REDEFINE_BUTTONS_RESET, "Reset GamePad Buttons:", "Resetear botones del gamepad:"},
    {&L::CONTROLLERS_REDEFINE_BUTTONS_RESET_NOW, "Reset buttons now", "Resetear botones ahora"},
    {&L::CONTROLLERS_PRESS_FOR, "PRESS BUTTON FOR... ", "PULSA BOTON PARA... "},
    {&L::CONTROLLERS_FOR_SHOOT, "SHOOT", "DISPARO"},
    {&L::CONTROLLERS_FOR_BOMB, "BOMB", "BOMBA"},
    {&L::WORD_ON, "ON", "SÍ"},
    {&L::WORD_OFF, "OFF", "NO"},

    // Statistics screen
    {&L::RESUBMIT_HIGH_SCORE, "Send HiScore", "Enviar puntos"},
    {&L::GAME_COMPLETED, "Game Completed", "Juego completado"},
    {&L::SECRET_LEVELS_ENABLED, "Secret levels enabled: ", "Niveles secretos activados: "},
    {&L::YES, "Yes", "Si"},
    {&L::NO, "No", "No"},
    {&L::HIGHEST_LOCAL_SCORE, "Local Hi-Score: ", "Máxima puntuación local: "},
    {&L::MAX_LEVEL_REACHED, "Max level reached: ", "Máximo nivel alcanzado: "},
    {&L::TIMES_GAME_OPENED, "Games played: ", "Partidas jugadas: "},
    {&L::STATS_TOTAL_DESTROY, "Total minions killed: ", "Total esbirros machacados: "},

    // Exit screen
    {&L::EXIT_YES, "YES, EXIT", "Si, Salir"},
    {&L::EXIT_NO, "NO, RETURN TO GAME", "No, volver al juego"},
    {&L::WORD_MENU, "Menu", "Menú"},
    {&L::NEED_TO_RESTART_NOW, "You need to restart the game now.", "Tienes que reiniciar el juego ahora."},
    {&L::WORD_OK, "OK", "OK"},
    {&L::PLEASE_RESTART_NOW, "PLEASE RESTART ZUMLET NOW", "Por favor, reinicia Zumlet ahora."},

    // Not on any screen at present
    {&L::EXTRA_LIFE, "EXTRA LIFE!", "Vida extra!"},
    {&L::LEVEL_END, "Congratulations! You have avenged the Bees.\nYou have unlocked a new difficulty level. Good luck!",
     ""},
    {&L::CONTROLLER_OPTIONS_COMPATIBLE_WITH, "Compatible controllers:", "Gamepad compatibles:"},
    {&L::WORD_SENSITIVITY, "Sensitivity", "Sensibilidad"},
    {&L::GAME_PLAY_FAST_DEVICE, "You will require a POWERFUL DEVICE.", "Necesitas un dispositivo potente."},
    {&L::NEED_TO_RESTART, "You might need to restart the game.", "Tendrás que reiniciar el juego."},
    {&L::RATE_GAME, "RATE THE GAME", "PUNTUA EL JUEGO"},
    {&L::CREDITS, "CREDITS", "CREDITOS"},
    {&L::JUMP_TO_LEVEL_NOW, "Practice level Now!", "Practicar nivel ahora!"},
    {&L::MAX_DIFFICULTY_AVAILABLE, "Max difficulty available: ", "Máxima dificultad disponible: "},
    {&L::SHARE_BUTTON, "Share :", "Compartir :"},
    {&L::TITLE_CLOSE_MENU, "Close menu", "Cerrar menú"},
    {&L::FULL_SCREEN_BUTTON, "Toggle fullscreen", "Cambiar modo pantalla completa"},
    {&L::SKIP_AD, "Skip ad", "Saltar anuncio"},
};

// The position gives the stage: the entry at index 0 is stage 1, and LEVEL_9 at index 8 is stage
// 9. Inserting or removing an entry in the middle would shift the title of every later stage. The
// array takes its length from the list, so a title added at the end is within reach of stageTitle
// with no other change there. Stages 100, 101 and 106 are left to the switch, as a list by
// position would need filler for the numbers between.
constexpr std::array CAMPAIGN_TITLES = {
    &L::LEVEL_1,  &L::LEVEL_2,  &L::LEVEL_3,  &L::LEVEL_4,  &L::LEVEL_5,  &L::LEVEL_6,  &L::LEVEL_7,  &L::LEVEL_8,
    &L::LEVEL_9,  &L::LEVEL_10, &L::LEVEL_11, &L::LEVEL_12, &L::LEVEL_13, &L::LEVEL_14, &L::LEVEL_15, &L::LEVEL_16,
    &L::LEVEL_17, &L::LEVEL_18, &L::LEVEL_19, &L::LEVEL_20, &L::LEVEL_21, &L::LEVEL_22, &L::LEVEL_23};
// Worlds count from 0, with the introduction first, so here the number is the index itself and
// nothing is subtracted as it is for stages. The length again follows from the list, and worldName
// takes its upper limit from it.
constexpr std::array WORLD_NAMES = {&L::WORLD_0, &L::WORLD_1, &L::WORLD_2, &L::WORLD_3, &L::WORLD_4};

}  // namespace

// The code must be exactly "es" to get Spanish. The comparison covers the whole text and minds
// case, so "es-ES" and "ES" both give English, as does an empty code. The choice is made once and
// the code is not kept: to change language, build another Language and put it in place of the old
// one.
Language::Language(std::string_view langID) {
    // Each pass assigns a literal to one member, which makes a copy the object owns. The order of
    // the rows does not matter as long as each member has one row. No parentheses are needed
    // around text.field, because the dot binds tighter than ->*. For "es", the row of WORD_BACK
    // puts "Volver" in that member; for "fr" it puts "Back".
    for (const Text& text : TEXTS) this->*text.field = langID == "es" ? text.spanish : text.english;
}

// The result is a view into the argument and not a new string, so it is valid only while the
// caller's text lives. Copy it if the text is a temporary. Letters keep their case, which matters
// to the exact comparison in the constructor.
std::string_view Language::codeOf(std::string_view systemLanguage) {
    // For "es-MX" the hyphen is found at 2 and the first two characters, "es", are returned.
    // Without a hyphen, as in "en", find gives npos and substr stops at the end of the text, so
    // the whole code comes back. An empty text stays empty, since position 0 is allowed even
    // there. Only a hyphen cuts: a tag divided by another character is returned whole.
    return systemLanguage.substr(0, systemLanguage.find('-'));
}

// Gives a copy of the title, so the result stays good after this Language is replaced. Campaign
// stages are found by position and the few special ones by case. An unknown number is not an
// error; it yields an empty text.
std::string Language::stageTitle(int stage) const {
    // The range must be tested before the lookup, because the index operator of std::array makes
    // no check of its own. Stage 1 reads index 0 and stage 23 reads index 22, while 0 and 24 fall
    // through to the switch. std::ssize gives a signed length, so the int is not compared with an
    // unsigned number. The index binds tighter than ->*, so the member is picked first and then
    // read from this object.
    if (stage >= 1 && stage <= std::ssize(CAMPAIGN_TITLES)) return this->*CAMPAIGN_TITLES[stage - 1];
    // These numbers lie apart from the campaign, so each has its own case. Another special stage
    // needs a member, a row in the table and a case here.
    switch (stage) {
        // The table holds an empty text for these three stages in both languages, so for now they
        // give the same result as an unknown stage. Going through the members means that a title
        // entered in the table would be returned without a change here.
        case 100: return LEVEL_100;
        case 101: return LEVEL_101;
        case 106: return LEVEL_106;
        // Takes zero, negative numbers and the gaps, such as 24 to 99 and 102 to 105. The caller
        // cannot tell such a number from a stage whose title is blank.
        default: return {};
    }
}

// Returns a copy, or an empty text for a number outside the list. It knows nothing of whether a
// world has been reached: UNKNOWN_WORLD and WORLD_NOT_EASY are separate members that this method
// never returns.
std::string Language::worldName(int world) const {
    // With five names, 0 to 4 are looked up, while -1 and 5 give an empty text; the test comes
    // first because the index is not checked. The empty string is spelled out as std::string()
    // because a bare {} cannot stand as a branch of the conditional operator.
    return world >= 0 && world < std::ssize(WORLD_NAMES) ? this->*WORLD_NAMES[world] : std::string();
}

}  // namespace zumlet
