/* Resource ids shared by MiraboKun.rc and the C++ code; plain defines so that
   the resource compiler can read them too. */
#pragma once

#define IDD_ABOUT 100
#define IDD_FILE_PAGE 106
#define IDD_OPTION_PAGE 131

#define IDB_LOGO 131
#define IDI_EMBLEM 130
#define IDC_INVISIBLE 130

/* The application title: message box caption and registry branch. */
#define IDS_APP_TITLE 57344
#define IDS_APP_NAME 1
/* Texts of the options page's number checks, in the string table and
   shown by the settings pages on every platform (%1 and %2: the bounds). */
#define IDS_ENTER_INTEGER 61712
#define IDS_ENTER_INTEGER_RANGE 61714
#define TEXT_ENTER_INTEGER "整数を入力してください。"
#define TEXT_ENTER_INTEGER_RANGE "%1 から %2 までの整数を入力してください。"

/* The "File" page. */
#define IDC_FILE_DELETE_ALL 6
#define IDC_FILE_LIST 1013
#define IDC_FILE_ADD 1014
#define IDC_FILE_DELETE 1015

/* The "Option" page. */
#define IDC_THICKNESS_THIN 1000
#define IDC_THICKNESS_REGULAR 1001
#define IDC_THICKNESS_BOLD 1002
#define IDC_UNIT_TIME 1003
#define IDC_SIZE_PERCENT 1004
#define IDC_INTERVAL 1005
#define IDC_UNIT_TIME_SPIN 1006
#define IDC_SIZE_SPIN 1007
#define IDC_INTERVAL_SPIN 1008
#define IDC_ROTATE_NONE 1009
#define IDC_ROTATE_SMALL 1010
#define IDC_ROTATE_HALF 1011
#define IDC_ROTATE_FULL 1012
#define IDC_SPEED_1 1013
#define IDC_SPEED_2 1014
#define IDC_SPEED_3 1015
#define IDC_SPEED_5 1016

#define IDC_UNADDRESSED (-1)
