# The chapters of the archive's events, five episodes each. Their lists name them by their titles.

# 去年的花火
== archive_1_route_1_1 kind=event chara=4 number=1 title=末班船 preview=晚上九點的末班船，窗邊的位子空著。
@bgm tender
@title 第一章 末班船
@bg harbour_dusk
@se horn
晚上九點，末班船的汽笛響了。
韓嶼 no：上船。這個位子，是婆婆去年坐的。
我在窗邊的位子坐下。椅背上，還貼著一張舊舊的船票。
--
@bgm night
@bg harbour_night
@se waves
船開出港口，小鎮的燈慢慢變小了。
韓嶼 no：婆婆每年只搭這一班。上船就睡，到了對岸才醒。
韓嶼 sm：只有祭典那晚，從頭到尾都醒著。
我：為了看花火？
--
@bgm night
@bg harbour_night
韓嶼 no：婆婆說，年輕的時候，有人在這艘船上跟她求婚。
韓嶼 sm：是妳的外公。那時候的船長，是我的師父。
* a 這艘船有好多故事呢。
  韓嶼 no：船不會說話，只好由船長記著。
* b 外婆從來沒跟我說過。
  韓嶼 sm：婆婆說，要等妳自己坐上這班船，再告訴妳。
--
@bgm tender
@bg harbour_night
@se firework
對岸試放了一發花火，在海面上碎成一片光。
韓嶼 no：……跟照片上的一樣。
韓嶼 sad：去年，婆婆坐在這裡，拍下了那張照片。沒想到是最後一次。
--
@bgm theme
@bg harbour_night
船靠岸時，韓嶼替我放下了踏板。
韓嶼 no：%NAME%，今年的祭典，還有幾天。
韓嶼 sm：每天晚上九點，這個位子都替妳空著。

== archive_1_route_1_2 kind=event chara=4 number=2 title=去年的照片 preview=相簿的最後一頁，夾著一卷沒洗的底片。
@bgm daily
@title 第二章 去年的照片
@bg harbour_day
我把外婆的相簿帶到了碼頭。
韓嶼 no：……這一頁，我沒看過。
照片上是年輕的韓嶼，穿著見習生的制服，站在師父旁邊，表情僵硬。
我：好緊張的樣子。
韓嶼 shy：……第一天上船。
--
@bgm daily
@bg harbour_day
韓嶼 no：這張照片，是婆婆拍的。每一個新來的見習生，都要拍一張。
韓嶼 sm：說等我當上船長，要拿來取笑我。
我：外婆真的這麼說？
韓嶼 fsm：說了。而且真的取笑了。
--
@bgm tender
@bg harbour_dusk
相簿的最後一頁，夾著一卷沒洗出來的底片。
韓嶼 se：這是……去年祭典那晚的。
* a 我們去洗出來吧。
  韓嶼 no：鎮上的照相館，明天開門。
* b 裡面會拍到什麼呢？
  韓嶼 sm：……有點怕知道，又很想知道。
--
@bgm tender
@bg street_day
照相館的老闆，把洗好的照片交給了我們。
照片裡是末班船的駕駛室。船長的背影，和窗外的一朵花火。
韓嶼 sur：……拍的是我。
背面寫著：「準時的船長。希望有一天，也願意為誰誤點。」
--
@bgm theme
@bg harbour_dusk
韓嶼 no：婆婆什麼都知道。
韓嶼 shy：那年冬天，我第一次誤點了三分鐘。……為了等一封來不及寄的信。
韓嶼 sm：%NAME%，今年的祭典，我想再誤點一次。

== archive_1_route_1_3a kind=event chara=4 number=3 route=a title=說出心意 preview=今晚的末班船，船長想當乘客。
@bgm festival
@title 第三章 說出心意
@bg street_night
@se bell
汐燈祭的最後一夜，老街擠滿了提燈的人。
韓嶼 no：……人太多。我不擅長。
我：船長也有不擅長的事？
韓嶼 sm：很多。只是不說。
--
@bgm festival
@bg harbour_night
他帶我走到第三號泊位。今晚的末班船，已經開走了。
韓嶼 no：今年的末班船，我請別人開了。
我：為什麼？
韓嶼 shy：……因為今晚，我想當乘客。
--
@bgm tender
@bg harbour_night
他把一個小相框遞給我。裡面是照相館洗出來的那張照片。
韓嶼 no：背面的字，我看了很多遍。
* a 「希望有一天，也願意為誰誤點」？
  韓嶼 shy：……嗯。
* b 外婆一定早就猜到了。
  韓嶼 sm：婆婆什麼都猜得到。
--
@bgm tender
@bg harbour_night
@se firework
花火升起來了。他沒有看天空，一直看著我。
韓嶼 no：%NAME%。我這輩子，一直都很準時。
韓嶼 shy：往後，我想為妳誤點。每一天都是。……我喜歡妳。
--
@bgm theme
@bg harbour_night
我：那我也有一個規矩。
韓嶼 sur：……什麼規矩？
我：船長誤點的時候，我要在碼頭等。
韓嶼 sm：……成交。風浪交給我。妳，就在那裡等我。

== archive_1_route_1_3b kind=event chara=4 number=3 route=b title=停航的那一夜 preview=風浪裡的碼頭，去年也有人在等船。
@bgm night
@title 第三章 停航的那一夜
@bg harbour_night
@weather rain
@se rain
汐燈祭的前一夜，海上起了風浪。
韓嶼 se：末班船，停航。
我：今年也一樣嗎？
韓嶼 sad：……去年，我本來也想停。
--
@bgm night
@bg harbour_night
@weather rain
韓嶼 no：去年的那晚，婆婆在碼頭等船。風浪很大，我想停航。
韓嶼 sad：婆婆說，「船長在，就不怕。」我才開了船。
韓嶼 se：可是那一路，我的手一直在抖。
--
@bgm tender
@bg harbour_night
@weather rain
我：外婆不知道嗎？
韓嶼 no：知道。所以下船的時候，婆婆說了謝謝，還說了一句話。
* a 什麼話？
  韓嶼 sm：「下次，換船長讓別人不怕。」
* b 外婆一定很感激你。
  韓嶼 shy：……那句話，我記到現在。
--
@bgm tender
@bg post_night
@weather rain
@se knock
那一夜，韓嶼沒有開船。他來了慢郵局，敲了敲門。
韓嶼 no：停航的晚上，船長沒事做。
韓嶼 shy：……可以在這裡等雨停嗎？
我泡了兩杯熱茶。雨聲裡，他一直坐到了天亮。
--
@bgm theme
@bg harbour_day
雨停了。清晨的碼頭，海面平得像一面鏡子。
韓嶼 no：今晚，末班船照常開。
韓嶼 sm：%NAME%，上船吧。這一次，我不怕。因為妳在。

# 山丘二重奏
== archive_2_route_1_1 kind=event chara=5 number=1 title=山丘上的診所 preview=候診室的角落，有一架舊鋼琴。
@bgm tender
@title 第一章 山丘上的診所
@bg garden_day
相簿裡的那個夏天，我又走了一次山丘上的小路。
景初 no：……妳又來了。今天哪裡不舒服？
我：我是來送信的。
景初 sm：送信的人，也要記得喝水。
--
@bgm daily
@bg garden_day
診所的候診室角落，擺著一架舊鋼琴。琴蓋上放著一盆小小的薄荷。
景初 no：鋼琴是前任醫師留下的。薄荷是子嵐送的。
景初 se：說是聞了會安心。……病人都說有用。
--
@bgm daily
@bg garden_day
下午的候診室裡，一個小男孩哭著不肯打針。
景初 no：……%NAME%，幫我一個忙。
* a 要我陪小朋友說話？
  景初 sm：嗯。在我準備針的時候。
* b 要我彈琴嗎？
  景初 sur：妳會彈？……那就彈吧，什麼都好。
--
@bgm tender
@bg garden_day
小男孩打完針，手裡握著醫生給的糖，已經不哭了。
景初 no：口袋裡的糖，是給勇敢的病人的。
景初 sm：……這一顆，給勇敢的郵差。
--
@bgm tender
@bg garden_dusk
傍晚，候診室裡傳來了琴聲。
景初 no：又來了。每天這個時間，準時得像鬧鐘。
景初 sm：去聽聽吧。……聽完，記得回來跟我說感想。

== archive_2_route_1_2 kind=event chara=8 number=2 title=夜裡的琴聲 preview=候診室的曲子，總是停在同一個地方。
@bgm night
@title 第二章 夜裡的琴聲
@bg garden_dusk
夜裡的診所，只剩候診室的一盞燈。
夜舟 no：……有聽眾？
我：醫生說，讓我來聽聽。
夜舟 sm：那就坐吧。候診室的椅子，很硬喔。
--
@bgm night
@bg garden_dusk
琴聲總是停在同一個地方。
夜舟 no：最後八小節，還沒寫出來。
夜舟 sad：在世界各地彈了好多年，卻寫不出一首自己的曲子。
--
@bgm tender
@bg garden_dusk
夜舟 no：醫生說，這裡很安靜，適合寫曲子。
夜舟 sm：其實一點也不安靜。每天看診看到半夜，走來走去的。
* a 所以你才每天都來？
  夜舟 shy：……陪醫生而已。
* b 醫生也在聽你彈琴吧。
  夜舟 sur：……醫生說過？
--
@bgm night
@bg garden_dusk
看診室的門開了，景初揉著眼睛走了出來。
@cast 景初 夜舟
景初 no：……十一點了。兩個人都該回家了。
夜舟 sm：醫生先回家，我就回家。
景初 se：每天都這麼說。
--
@bgm tender
@bg garden_dusk
@cast 景初 夜舟
那一晚，我們三個人一起走下了山丘。
景初 no：%NAME%，明天也來嗎？
夜舟 sm：……來的話，我彈新的一小節給妳聽。
兩個人都看著我，等我回答。

== archive_2_route_1_3a kind=event chara=5 number=3 route=a title=留下來的理由 preview=大醫院寄來了一封信。
@bgm tender
@title 第三章 留下來的理由
@bg garden_day
夏天快結束的時候，大醫院寄來了一封信。
景初 no：……要我回去。待遇很好，設備也好。
我：那醫生要回去嗎？
--
@bgm tender
@bg garden_dusk
景初 no：以前，我覺得醫生就該待在最需要的地方。大醫院，每天都有急診。
景初 se：可是這裡的老人家，下不了坡。我走了，誰替大家量血壓？
景初 sad：……這是理由。可是不是全部。
--
@bgm tender
@bg garden_dusk
我：那全部的理由是什麼？
景初 shy：……妳真的要聽？
* a 要聽。
  景初 no：……好。
* b 不說也沒關係。
  景初 sm：不行。這次，我想說。
--
@bgm tender
@bg garden_dusk
景初 no：這個夏天，有一個人每天爬坡來送信。
景初 shy：我開始期待下午三點的門鈴。……這種病，我治不好。
景初 sm：%NAME%，我留下來的理由，是妳。
--
@bgm theme
@bg garden_dusk
那天晚上，景初把大醫院的信摺成了一架紙飛機。
景初 no：……郵差小姐，這封請幫我退回。
我：收件人拒收？
景初 sm：嗯。收件人，決定留在山丘上了。

== archive_2_route_1_3b kind=event chara=8 number=3 route=b title=最後的八小節 preview=寫了一整個夏天的八小節。
@bgm night
@title 第三章 最後的八小節
@bg garden_dusk
夏天的最後一晚，候診室的琴聲停了很久。
夜舟 no：……寫不出來。
夜舟 sad：最後八小節，我試了一整個夏天。
--
@bgm night
@bg garden_dusk
夜舟 no：%NAME%，坐到我旁邊。
我在琴椅的另一邊坐下。他的肩膀，離我只有一點點。
夜舟 sm：隨便按一個鍵。哪一個都好。
--
@bgm tender
@bg garden_dusk
我按下了一個白鍵。小小的聲音，在候診室裡迴響。
夜舟 sur：……就是這個。
* a 這樣就可以？
  夜舟 fsm：可以。原來我一直缺的，是別人的一個音。
* b 再按一個嗎？
  夜舟 sm：嗯。再一個。……再一個。
--
@bgm tender
@bg garden_dusk
八小節寫完的時候，天已經亮了。
@cast 景初 夜舟
景初 no：……兩個人，一整晚沒睡？
夜舟 sm：醫生，曲子寫完了。第一個聽眾，要讓給別人。
--
@bgm theme
@bg garden_day
@cast 景初 夜舟
晨光裡，夜舟從頭彈了一遍。最後八小節，是我按下的那些音。
景初 sm：……不錯的曲子。
夜舟 shy：%NAME%，這首曲子，以後只在這座小鎮彈。
夜舟 sm：因為第一個音，是妳給的。
