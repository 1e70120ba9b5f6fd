# Shows every scene part and effect once, for checking the stage by eye.
== showcase kind=extra chara=1001 title=舞台巡禮 preview=郵票帶妳看看舞台上的各種機關。
@bgm daily
@title 舞台巡禮 各種機關
@title 汐燈鎮 港口 fr_place
@bg harbour_day
@back base_color=1C1440
%NAME%，歡迎來到<ruby=ㄒㄧˋㄉㄥ>汐燈</ruby>鎮。\n<b>粗體</b>、<i>斜體</i>、<size=40>大字</size>、<color=#B03A60>顏色</color>，100%%。
鎮上的人說，燈塔每轉一圈，就有一封<ruby=ㄒㄧㄣˋ>信</ruby>找到回家的路。我從前不相信，直到那年夏天，外婆的<ruby=ㄇㄢˋㄧㄡˊㄐㄩˊ>慢郵局</ruby>重新開了門，海風把十封沒寄出的信，吹進了我的手心。

# Characters
予澄 no：平常的表情。
予澄 sm：微笑的表情。
予澄 fsm：大笑的表情。
予澄 se：認真的表情。
予澄 sad：難過的表情。
予澄 sur：驚訝的表情。
予澄 shy：害羞的表情。
@actor eye_state=open
予澄 no：睜著眼。
@actor eye_state=half
予澄 no：半閉著眼。
@actor eye_state=close
予澄 no：閉上眼。
@actor progress_num_letters=6 progress_face_cd=fsm progress_eye_state=blink
予澄 no：話說到一半，表情就變了。
@actor main_chara_position=2
遠景。
@actor main_chara_position=3
近景。
@actor chara_effect=2
消失。
@actor chara_effect=1
出現。
@actor chara_effect=4
淡出。
@actor chara_effect=3
淡入。
@actor chara_effect=9
向右退場。
@actor chara_effect=5
從右邊登場。
@actor chara_effect=10
向左退場。
@actor chara_effect=6
從左邊登場。
@actor chara_effect=11
向上退場。
@actor chara_effect=7
從上面登場。
@actor chara_effect=12
向下退場。
@actor chara_effect=8
從下面登場。
@actor chara_effect=13
拉近。
@actor chara_effect=14
拉遠。
@actor chara_effect=15
跳一下。
@actor chara_effect=17
移到左邊。
@actor chara_effect=18
移到右邊。
@actor chara_effect=16
回到中間。
@actor special_effect=1
藍色輪廓亮起。
@actor special_effect=6
藍色輪廓消失。
@actor special_effect=2
光暈亮起。
@actor special_effect=7
光暈消失。
@actor special_effect=3
綠色輪廓亮起。
@actor special_effect=8
綠色輪廓消失。
@actor special_effect=4
黃色輪廓亮起。
@actor special_effect=9
黃色輪廓消失。
@actor special_effect=5
灰色輪廓亮起。
@actor special_effect=10
灰色輪廓消失。
@actor special_effect=2 main_chara_position=2
遠處的光暈。
@actor special_effect=7 main_chara_position=2
遠處的光暈消失。
@cast 知言 以陽 予澄
@actor z_order=-2
知言 sm：三個人同台，我站最前面。

# Backgrounds
@bg street_dusk blend
慢慢疊上另一個背景。
@back effect=6
疊上的背景退去。
@back effect=4
背景淡出。
@bg beach_day
@back init_position=left move_direction=right move_duration=2
背景橫移。
@back scroll_y=0.1
背景捲動。
@back effect=2
背景消失。
@back effect=1
背景出現。
@back effect=0
背景維持原樣。
@back effect=7
背景泛白。
@picture still_1_1
劇照。
@picture card_2_5
卡片。

# Weather and particles
@bg garden_dusk
@weather rain
下雨。
@weather snow
下雪。
@weather petals
花瓣。
@weather fireflies
螢火蟲。
@weather
@scene particle=sparkle
閃光。
@scene particle=hearts
愛心。
@scene anim_1_effect_cd=sparkle
動畫特效。
@scene anim_1_effect_cd=stop
動畫結束。

# The whole screen
@bg harbour_dusk
@cast 予澄
@scene change_color=mono
黑白。
@scene change_color=sepia
泛黃。
@scene change_color=nega
負片。
@scene filter=kuro
變暗。
@scene filter=shiro
變亮。
@scene post=bloom post_effect=1
柔光 1。
@scene post=bloom post_effect=2
柔光 2。
@scene post=bloom post_effect=3
柔光 3。
@scene post=bloom post_effect=4
柔光 4。
@scene post=bloom post_effect=5
柔光 5。
@scene post=bloom post_effect=6
柔光 6。
@scene post=dof post_effect=1
景深 1。
@scene post=dof post_effect=2
景深 2。
@scene post=dof post_effect=3
景深 3。
@scene post=dof post_effect=4
景深 4。
@scene view_mode=cinemascope view_mode_effect=1
電影黑邊 1。
@scene view_mode=cinemascope view_mode_effect=2
電影黑邊 2。
@scene view_mode=dream view_mode_effect=1
夢境 1。
@scene view_mode=eyelid view_mode_effect=1
眼簾 1。
@scene view_mode=eyelid view_mode_effect=2
眼簾 2。
@scene view_mode=eyelid view_mode_effect=3
眼簾 3。
@scene view_mode=eyelid view_mode_effect=4
眼簾 4。
@scene view_mode=fade view_mode_effect=1
側邊轉場 1。
@scene view_mode=fade view_mode_effect=2
側邊轉場 2。
@scene view_mode=fade view_mode_effect=3
側邊轉場 3。
@scene view_mode=fade view_mode_effect=4
側邊轉場 4。
@scene flash_type=1
閃白 1。
@scene flash_type=2
閃白 2。
@scene flash_type=3
閃白 3。
@scene flash_type=4
閃白 4。
@scene flash_type=5
閃白 5。
@scene flash_type=6
閃白 6。
@scene flash_type=7
閃白 7。
@scene flash_type=8
閃白 8。
@scene flash_type=9
閃白 9。
@scene shake=1
搖晃 1。
@scene shake=2
搖晃 2。
@scene shake=3
搖晃 3。
@scene shake=4
搖晃 4。
@scene shake=5
搖晃 5。
@scene shake=6
搖晃 6。
@scene shake=7
搖晃 7。
@scene shake=8
搖晃 8。
@scene shake=9
搖晃 9。
@scene shake=10
搖晃 10。
@scene 'zooms=[{"zoom_target_y":-120,"zoom_target_scale":1.4,"zoom_duration":0.6,"zoom_effect":1},{"zoom_target_x":80,"zoom_duration":0.4},{"zoom_target_x":0,"zoom_target_y":0,"zoom_target_scale":1,"zoom_duration":0.6,"zoom_effect":2}]'
鏡頭推近，再拉回來。
@scene textwindow_shake_flg=1
予澄 sur：對話框晃動 1！
@scene textwindow_shake_flg=2
予澄 sur：對話框晃動 2！
@scene textwindow_shake_flg=3
予澄 sur：對話框晃動 3！

# Cut-ins
@cast
@scene cut_in_file=letter.png cut_in_effect=1
信出現。
@scene cut_in_file=letter.png cut_in_effect=2
信消失。
@scene cut_in_file=letter.png cut_in_effect=3
信淡入。
@scene cut_in_file=letter.png cut_in_effect=4
信淡出。
@scene cut_in_file=letter.png cut_in_effect=5
信從右邊來。
@scene cut_in_file=letter.png cut_in_effect=9
信往右邊去。
@scene cut_in_file=letter.png cut_in_effect=6
信從左邊來。
@scene cut_in_file=letter.png cut_in_effect=10
信往左邊去。
@scene cut_in_file=letter.png cut_in_effect=7
信從上面來。
@scene cut_in_file=letter.png cut_in_effect=11
信往上面去。
@scene cut_in_file=letter.png cut_in_effect=8
信從下面來。
@scene cut_in_file=letter.png cut_in_effect=12
信往下面去。
@se cat
@scene cut_in_file=chara_cat.png cut_in_effect=3
角色的插圖。

# Sound and film
@se waves loop
浪聲不斷。
@se waves stop
@bgm stop
安靜下來。
@scene bgm_effect=5 bgm_sheet=STORY_BGM bgm_cue=night bgm_delay=0.5
只播一次的音樂。
@scene bgm_effect=2
音樂停止。
@movie mv_harbour
@bg post_day
@scene bgm_effect=1 bgm_sheet=STORY_BGM bgm_cue=theme
@beat 0.5
郵票 no：喵？
* a 摸摸牠的頭
  郵票 fsm：呼嚕呼嚕。
* b 給牠小魚乾
  郵票 sur：喵！
* ab 兩樣都來
  郵票 shy：喵嗚。
郵票 sm：巡禮到此結束，喵。
