#pragma once
// The type codes of synoptic objects, named after their English keywords
// (the French build shows its own keywords; the codes are the same).
#include <cstdint>

enum : int16_t {
  OBJ_VIDE = 0,             // a free slot
  OBJ_CADRE_GROUPE = 50,    // the frame of a group
  OBJ_CACHE = 60,           // a hidden working copy
  OBJ_RESERVE = -2,         // a slot held while an object is created
  OBJ_BITMAP_ANCIEN = 1501, // the bitmap of older projects
  // Valve
  OBJ_VALVE_H_T1 = 100,
  OBJ_VALVE_H_T2 = 101,
  OBJ_VALVE_V_T1 = 102,
  OBJ_VALVE_V_T2 = 103,
  OBJ_VALVE_H_3V = 104,
  OBJ_VALVE_V_3V = 105,
  // Pump
  OBJ_PUMP_T1 = 200,
  OBJ_PUMP_TB = 201,
  OBJ_PUMP_LR = 202,
  OBJ_PUMP_T2 = 203,
  OBJ_PUMP_T3 = 204,
  // Pipe
  OBJ_PIPE_1 = 300,
  OBJ_PIPE_2 = 301,
  OBJ_PIPE_3 = 302,
  OBJ_PIPE_4 = 303,
  OBJ_SURFACE = 304,
  // Panel
  OBJ_PANEL_T1 = 400,
  OBJ_PANEL_T2 = 401,
  OBJ_PANEL_T3 = 402,
  OBJ_PUSHBUTTON = 410,
  OBJ_PANEL_LR = 403,
  OBJ_PANEL_TB = 404,
  OBJ_SWITCH_2P = 405,
  OBJ_SWITCH_3P = 406,
  OBJ_ANALOG = 407,
  OBJ_ANALOGTXT = 408,
  OBJ_CURSOR = 409,
  OBJ_BARGRAPHE = 411,
  // Motor
  OBJ_MOTOR_M = 500,
  OBJ_MOTOR_LR = 501,
  OBJ_MOTOR_TB = 502,
  // Tank
  OBJ_TANK_H_T1 = 600,
  OBJ_TANK_H_T2 = 601,
  OBJ_TANK_H_T3 = 602,
  OBJ_TANK_V_T1 = 603,
  OBJ_TANK_V_T2 = 604,
  OBJ_TANK_V_T3 = 605,
  OBJ_TANK_TETA = 606,
  // Text-Value
  OBJ_T_FONT_BK = 700,
  OBJ_VALUE_T1 = 701,
  OBJ_T_FONT = 702,
  OBJ_T_BK = 703,
  OBJ_NOTEPAD = 704,
  OBJ_VALUE_T2 = 705,
  OBJ_LISTBOX1 = 706,
  OBJ_LISTBOX2 = 707,
  // Actuator
  OBJ_ACTUATOR_TB = 800,
  OBJ_ACTUATOR_LR = 801,
  // Mobile
  OBJ_MOBILE_RX = 900,
  OBJ_MOBILE_CHAR = 901,
  OBJ_MOBILE_RY = 902,
  OBJ_MOBILE_TTB = 903,
  OBJ_MOBILE_C = 904,
  OBJ_MOBILE_CAR = 905,
  OBJ_MOBILE_TLR = 906,
  // Robot
  OBJ_ROBOT = 1000,
  // Distributor
  OBJ_DISTRIB_T1 = 1100,
  OBJ_DISTRIB_T2 = 1101,
  OBJ_DISTRIB_T3 = 1102,
  OBJ_DISTRIB_T4 = 1103,
  // Line
  OBJ_LINE_RIGHT = 1200,
  OBJ_LINE_CNEG = 1201,
  OBJ_LINE_CPOS = 1202,
  OBJ_LINE_ELLIPSE = 1203,
  OBJ_MEASURE = 1204,
  OBJ_LINE_BEZIER = 1205,
  // 2D-Rotation
  OBJ_ROTATE_T1 = 1300,
  OBJ_ROTATE_T2 = 1301,
  OBJ_ROTATE_T3 = 1302,
  OBJ_ROTATE_T4 = 1303,
  OBJ_CONVEYOR_XY = 1304,
  OBJ_OBJ2D = 1305,
  OBJ_CONVEYOR_TETA = 1306,
  // Curve
  OBJ_CURVE_UG = 1402,
  OBJ_CURVE_BG = 1403,
  OBJ_CURVE_U = 1400,
  OBJ_CURVE_B = 1401,
  OBJ_CURVE_AUTO = 1404,
  OBJ_CURVE_PC = 1405,
  // Media
  OBJ_FILL = 1500,
  OBJ_SOUND = 1502,
  OBJ_IMAGE = 1503,
  OBJ_GIF = 1507,
  OBJ_VIDEO = 1510,
  OBJ_OBJ3D = 1511,
  // Tables
  OBJ_TABLE_FILL = 1504,
  OBJ_TABLE_VALUE = 1505,
  OBJ_TABLE_SYMB = 1506,
  OBJ_TABLE_BARH = 1508,
  OBJ_TABLE_BARV = 1509,
  OBJ_TABLE_TETA = 1512,
  // Mechanics
  OBJ_ROD_CRANK = 1350,
  OBJ_LINK = 1351,
  OBJ_LINK_CURVE = 1352,
  OBJ_HINGE = 1353,
  // Dialog
  OBJ_CUSTOM = 1600,
};
