#pragma once
// The screens of the two recovery tools as the operator sees them: characters, then colours
// (one letter per cell, see kLegend).
#include <cstdint>
#include <map>

namespace tb::testing {

// Attribute byte -> letter: "." white on black (untouched), b blue panel, m/y/W magenta
// window frame/title/text, s shadow, c cyan panel, k black on cyan, r red on cyan,
// w bright white on cyan, R bright white on red, e black on red, Y yellow on red,
// f cyan on blue, T bright white on blue.
inline const std::map<std::uint8_t, char> kLegend{
    {0x07, '.'}, {0x11, 'b'}, {0x50, 'm'}, {0x5E, 'y'}, {0x5F, 'W'}, {0x08, 's'},
    {0x33, 'c'}, {0x30, 'k'}, {0x34, 'r'}, {0x3F, 'w'}, {0x4F, 'R'}, {0x40, 'e'},
    {0x4E, 'Y'}, {0x13, 'f'}, {0x1F, 'T'}};

// Reprint: the explanation and the day menu, the bar on Monday.
inline const char* kReprintMenuText = R"(                                                                                
 ╔════════════════════════════════════════════════════════════════════════════╗ 
 ║                                                                            ║ 
 ║                        ╔═════════════ RE-PRINT THE PULL-LISTS ═════════════╗ 
 ║                        ║ Sometimes, problems with the printer can prevent  ║ 
 ║                        ║ the Pull Lists from being printed.   This can be  ║ 
 ║                        ║ due to misfed paper, a broken ribbon, etc.        ║ 
 ║   ╔═══╗════════════╗   ║                                                   ║ 
 ║   ║ A ║ -MONDAY    ║   ║ Once the printer problem has been corrected, you  ║ 
 ║   ║ B ║ -TUESDAY   ║   ║ may use this function to make another attempt at  ║ 
 ║   ║ C ║ -WEDNESDAY ║   ║ printing the Pull-lists.                          ║ 
 ║   ║ D ║ -THURSDAY  ║   ║                                                   ║ 
 ║   ║ E ║ -FRIDAY    ║   ║                                                   ║ 
 ║   ║ F ║ -SATURDAY  ║   ║  *** IMPORTANT!! ***                              ║ 
 ║   ║ G ║ -SUNDAY    ║   ║ Pull Lists can only be printed from EXISTING log  ║ 
 ║   ║ Q ║ -Main Menu ║   ║ files!!!   If the log file transfer was not suc-  ║ 
 ║   ╚═══╝════════════╝   ║ cessful, do not use this function!!  You must go  ║ 
 ║                        ║ to the MAIN MENU, select MAKE PLAYLISTS, and get  ║ 
 ║                        ║ another upload from Traffic!                      ║ 
 ║                        ║                                                   ║ 
 ║                        ╚═══════════════════════════════════════════════════╝ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ╚════════════════════════════════════════════════════════════════════════════╝ 
                                                                                
)";
inline const char* kReprintMenuColours = R"(................................................................................
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbmmmmmmmmmmmmmmyyyyyyyyyyyyyyyyyyyyyyyyymmmmmmmmmmmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmmmmmmmm.
.bbbbkkkkkcccccccccccccbbsmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbskRRRkckkkkkkkcccccbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbskkrkkckkkkkkkkccccbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbskkrkkckkkkkkkkkkccbbsmmWWWWWWWWWWWWWWWWWWWWWWWWmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbskkrkkckkkkkkkkkcccbbsmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbskkrkkckkkkkkkcccccbbsmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbskkrkkckkkkkkkkkcccbbsmmWWWWWWWWWWWWWWWWWWWWmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbskkrkkckkkkkkkcccccbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbskkrkkcrrrrrrrrrrccbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbskkkkkcccccccccccccbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbssssssssssssssssssbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmmmmmmmmmmmmmmmmmmmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsssssssssssssssssssssssssssssssssssssssssssssssssssssb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
................................................................................
)";

// Reprint: Wednesday (C) chosen, the confirmation over the explanation.
inline const char* kReprintConfirmText = R"(                                                                                
 ╔════════════════════════════════════════════════════════════════════════════╗ 
 ║                                                                            ║ 
 ║                        ╔═════════════ RE-PRINT THE PULL-LISTS ═════════════╗ 
 ║                        ║ Sometimes, problems with the printer can prevent  ║ 
 ║                        ║ the Pull Lists from being printed.   This can be  ║ 
 ║                        ║ due to misfed paper, a broken ribbon, etc.        ║ 
 ║   ╔═══╗════════════╗   ║                                                   ║ 
 ║   ║ A ║ -MONDAY ╔═══════════════════════════════════════╗n corrected, you  ║ 
 ║   ║ B ║ -TUESDAY║                                       ║other attempt at  ║ 
 ║   ║ C ║ -WEDNESD║  Reprint Pull-lists for WEDNESDAY...  ║                  ║ 
 ║   ║ D ║ -THURSDA║                                       ║                  ║ 
 ║   ║ E ║ -FRIDAY ║          Are you sure? (Y/N)          ║                  ║ 
 ║   ║ F ║ -SATURDA║                                       ║                  ║ 
 ║   ║ G ║ -SUNDAY ╚═══════════════════════════════════════╝rom EXISTING log  ║ 
 ║   ║ Q ║ -Main Menu ║   ║ files!!!   If the log file transfer was not suc-  ║ 
 ║   ╚═══╝════════════╝   ║ cessful, do not use this function!!  You must go  ║ 
 ║                        ║ to the MAIN MENU, select MAKE PLAYLISTS, and get  ║ 
 ║                        ║ another upload from Traffic!                      ║ 
 ║                        ║                                                   ║ 
 ║                        ╚═══════════════════════════════════════════════════╝ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ╚════════════════════════════════════════════════════════════════════════════╝ 
                                                                                
)";
inline const char* kReprintConfirmColours = R"(................................................................................
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbmmmmmmmmmmmmmmyyyyyyyyyyyyyyyyyyyyyyyyymmmmmmmmmmmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmmmmmmmm.
.bbbbkkkkkcccccccccccccbbsmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbskwrwkckkkkkkkceeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeWWWWWWWWWWWWWWWWmmm.
.bbbskkrkkckkkkkkkseeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeWWWWWWWWWWWWWWWWmmm.
.bbbskkrkkckkkkkkkseeeRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRReeemmmmmmmmmmmmmmmmmmm.
.bbbskkrkkckkkkkkkseeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeemmmmmmmmmmmmmmmmmmm.
.bbbskkrkkckkkkkkkseeeeeeeeeeeYYYYYYYYYYYYYYYYYYYeeeeeeeeeeemmmmmmmmmmmmmmmmmmm.
.bbbskkrkkckkkkkkkseeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeemmmmmmmmmmmmmmmmmmm.
.bbbskkrkkckkkkkkkseeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeWWWWWWWWWWWWWWWWmmm.
.bbbskkrkkcrrrrrrrsssssssssssssssssssssssssssssssssssssssssWWWWWWWWWWWWWWWWWmmm.
.bbbskkkkkcccccccccccccbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbssssssssssssssssssbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmmmmmmmmmmmmmmmmmmmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsssssssssssssssssssssssssssssssssssssssssssssssssssssb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
................................................................................
)";

// Retrieve: the explanation and the day menu, the bar on Monday.
inline const char* kRetrieveMenuText = R"(                                                                                
 ╔════════════════════════════════════════════════════════════════════════════╗ 
 ║                                                                            ║ 
 ║                        ╔═══════════════ RETRIEVE PLAYLISTS ════════════════╗ 
 ║                        ║ Sometimes, a TapeBank disk can become damaged or  ║ 
 ║                        ║ just fail because of age or other factors.  When  ║ 
 ║   ╔═══╗════════════╗   ║ this happens, you can't load the files!           ║ 
 ║   ║ A ║ -MONDAY    ║   ║                                                   ║ 
 ║   ║ B ║ -TUESDAY   ║   ║ With this function, playlists that already exist  ║ 
 ║   ║ C ║ -WEDNESDAY ║   ║ for a specific day can be copied to the TapeBank  ║ 
 ║   ║ D ║ -THURSDAY  ║   ║ disk labeled EMERGENCY.                           ║ 
 ║   ║ E ║ -FRIDAY    ║   ║                                                   ║ 
 ║   ║ F ║ -SATURDAY  ║   ║ First - place the disk labeled EMERGENCY into     ║ 
 ║   ║ G ║ -SUNDAY    ║   ║         the B: disk drive.                        ║ 
 ║   ║ Q ║ -Main Menu ║   ║ Second- select the appropriate day for which      ║ 
 ║   ╚═══╝════════════╝   ║         the playlists are needed.                 ║ 
 ║                        ║                                                   ║ 
 ║                        ║ If you need to use this function, make sure the   ║ 
 ║                        ║ Senior MCO is informed so that the bad disk can   ║ 
 ║                        ║ be replaced.                                      ║ 
 ║                        ╚═══════════════════════════════════════════════════╝ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ╚════════════════════════════════════════════════════════════════════════════╝ 
                                                                                
)";
inline const char* kRetrieveMenuColours = R"(................................................................................
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbmmmmmmmmmmmmmmmmyyyyyyyyyyyyyyyyyyyymmmmmmmmmmmmmmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbbkkkkkcccccccccccccbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmmmmmmmmmmm.
.bbbskRRRkckkkkkkkcccccbbsmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbskkrkkckkkkkkkkccccbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbskkrkkckkkkkkkkkkccbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbskkrkkckkkkkkkkkcccbbsmmWWWWWWWWWWWWWWWWWWWWWWWmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbskkrkkckkkkkkkcccccbbsmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbskkrkkckkkkkkkkkcccbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmmmmm.
.bbbskkrkkckkkkkkkcccccbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbskkrkkcrrrrrrrrrrccbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmmmmmm.
.bbbskkkkkcccccccccccccbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmmmmmmmmmmmmmmmmm.
.bbbssssssssssssssssssbbbsmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsssssssssssssssssssssssssssssssssssssssssssssssssssssb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
................................................................................
)";

// Retrieve: Thursday (D) chosen, the confirmation over the explanation.
inline const char* kRetrieveConfirmText = R"(                                                                                
 ╔════════════════════════════════════════════════════════════════════════════╗ 
 ║                                                                            ║ 
 ║                        ╔═══════════════ RETRIEVE PLAYLISTS ════════════════╗ 
 ║                        ║ Sometimes, a TapeBank disk can become damaged or  ║ 
 ║                        ║ just fail because of age or other factors.  When  ║ 
 ║   ╔═══╗════════════╗   ║ this happens, you can't load the files!           ║ 
 ║   ║ A ║ -MONDAY    ║   ║                                                   ║ 
 ║   ║ B ║ -TUESDAY╔═══════════════════════════════════════╗at already exist  ║ 
 ║   ║ C ║ -WEDNESD║                                       ║ to the TapeBank  ║ 
 ║   ║ D ║ -THURSDA║  Retrieve Playlists for THURSDAY....  ║                  ║ 
 ║   ║ E ║ -FRIDAY ║                                       ║                  ║ 
 ║   ║ F ║ -SATURDA║          Are you sure? (Y/N)          ║MERGENCY into     ║ 
 ║   ║ G ║ -SUNDAY ║                                       ║                  ║ 
 ║   ║ Q ║ -Main Me╚═══════════════════════════════════════╝ay for which      ║ 
 ║   ╚═══╝════════════╝   ║         the playlists are needed.                 ║ 
 ║                        ║                                                   ║ 
 ║                        ║ If you need to use this function, make sure the   ║ 
 ║                        ║ Senior MCO is informed so that the bad disk can   ║ 
 ║                        ║ be replaced.                                      ║ 
 ║                        ╚═══════════════════════════════════════════════════╝ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ╚════════════════════════════════════════════════════════════════════════════╝ 
                                                                                
)";
inline const char* kRetrieveConfirmColours = R"(................................................................................
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbmmmmmmmmmmmmmmmmyyyyyyyyyyyyyyyyyyyymmmmmmmmmmmmmmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmm.
.bbbbkkkkkcccccccccccccbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmmmmmmmmmmm.
.bbbskwrwkckkkkkkkcccccbbsmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbskkrkkckkkkkkkkeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeWWWWWWWWWWWWWWWWmmm.
.bbbskkrkkckkkkkkkseeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeWWWWWWWWWWWWWWWWmmm.
.bbbskkrkkckkkkkkkseeeRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRReeemmmmmmmmmmmmmmmmmmm.
.bbbskkrkkckkkkkkkseeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeemmmmmmmmmmmmmmmmmmm.
.bbbskkrkkckkkkkkkseeeeeeeeeeeYYYYYYYYYYYYYYYYYYYeeeeeeeeeeeWWWWWWWWWWWWWmmmmmm.
.bbbskkrkkckkkkkkkseeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeemmmmmmmmmmmmmmmmmmm.
.bbbskkrkkcrrrrrrrseeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeWWWWWWWWWWWWmmmmmmm.
.bbbskkkkkccccccccsssssssssssssssssssssssssssssssssssssssssWWmmmmmmmmmmmmmmmmmm.
.bbbssssssssssssssssssbbbsmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmWWWWWWWWWWWWmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.
.bbbbbbbbbbbbbbbbbbbbbbbbsssssssssssssssssssssssssssssssssssssssssssssssssssssb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
................................................................................
)";

// Retrieve: the copy screen while DOCOPY.BAT runs.
inline const char* kCopyScreenText = R"(╔═════════════════════════ TAPEBANK UTILITIES  v2.09 ══════════════════════════╗
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║        ╔══════════════════════════════════════════════════════════╗          ║
║        ║     Now copying the playlists to the TapeBank disk...    ║          ║
║        ╚══════════════════════════════════════════════════════════╝          ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝
)";
inline const char* kCopyScreenColours = R"(ffffffffffffffffffffffffffTTTTTTTTTTTTTTTTTTTTTTTTTTTfffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
fffffffffkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkfffffffffff
ffffffffskkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkfffffffffff
ffffffffskkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkfffffffffff
ffffffffssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
)";

// The error window of a missing day file, over the main menu's title frame.
inline const char* kFileNotFoundText = R"(╔═════════════════════════ TAPEBANK UTILITIES  v2.09 ══════════════════════════╗
║╔════════════════════════════════════════════════════════════════════════════╗║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║       ╔════════════════════════  ERROR!!  ════════════════════════╗        ║║
║║       ║                                                           ║        ║║
║║       ║     The file or files can't be found!!  Please press      ║        ║║
║║       ║                                                           ║        ║║
║║       ║     ENTER to return to the Main Menu or ESC to Quit.      ║        ║║
║║       ║                                                           ║        ║║
║║       ╚═══════════════════════════════════════════════════════════╝        ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║╚════════════════════════════════════════════════════════════════════════════╝║
╚══════════════════════════════════════════════════════════════════════════════╝
)";
inline const char* kFileNotFoundColours = R"(ffffffffffffffffffffffffffTTTTTTTTTTTTTTTTTTTTTTTTTTTfffffffffffffffffffffffffff
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbeeeeeeeeeeeeeeeeeeeeeeeeeYYYYYYYYYYYeeeeeeeeeeeeeeeeeeeeeeeeebbbbbbbbbf
fbbbbbbbseeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeebbbbbbbbbf
fbbbbbbbseeeeeeRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRReeeeeeebbbbbbbbbf
fbbbbbbbseeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeebbbbbbbbbf
fbbbbbbbseeeeeeRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRReeeeeeebbbbbbbbbf
fbbbbbbbseeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeebbbbbbbbbf
fbbbbbbbseeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeebbbbbbbbbf
fbbbbbbbsssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
)";

}  // namespace tb::testing
