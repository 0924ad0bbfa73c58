if %t then
  %foncnum_1=who;clear who;
  %foncnum_2=type;clear type;
  %foncnum_3=execstr;clear execstr;
  %foncnum_4=list;clear list;
  %foncnum_5=funptr;clear funptr;
  %foncnum_6=whereis;clear whereis;
  %foncnum_7=predef;clear predef;
  %foncnum_b=list(%foncnum_1,%foncnum_2,%foncnum_3,%foncnum_4,%foncnum_5,%foncnum_6,%foncnum_7);
  clear %foncnum_1 %foncnum_2 %foncnum_3 %foncnum_4 %foncnum_5 %foncnum_6 %foncnum_7;
  %foncnum_c=["who";"type";"execstr";"list";"funptr";"whereis";"predef"];
  %foncnum_w=list();
  %foncnum_m=[];
  for %foncnum_k=1:7
    %foncnum_t=%foncnum_b(%foncnum_k);
    %foncnum_u=type(%foncnum_t)<>130;
    if ~%foncnum_u then
      execstr("%foncnum_u=%foncnum_t<>"+%foncnum_c(%foncnum_k)+";");
    end
    if %foncnum_u then
      %foncnum_w($+1)=%foncnum_t;
      %foncnum_m($+1)=%foncnum_c(%foncnum_k);
    end
  end
  %foncnum_p=predef("names");
  if type(sleep)==13 then
    %foncnum_p($+1)="sleep";
  end
  for %foncnum_k=who("local")'
    if %foncnum_k<>%foncnum_p then
      if type(funptr(%foncnum_k))==10 | whereis(%foncnum_k)<>[] then
        execstr("%foncnum_w($+1)="+%foncnum_k+";clear "+%foncnum_k+";");
        %foncnum_m($+1)=%foncnum_k;
      end
    end
  end
  %foncnum_x=execstr;
  clear %foncnum_b %foncnum_c %foncnum_k %foncnum_t %foncnum_u %foncnum_p;
  function _d=%foncnum_lire()
    _x1=zeros(1,5);
    _x1(1:5)=[ 0 0.25 0.5 0.75 1 ];
    _y1=zeros(1,3);
    _y1(1:3)=[ 0 0.25 0.5 ];
    _z1=zeros(5,3);
    _z1(1:15)=[ 1 1 1 1 1 1 1.0625 1.125 1.1875 1.25 1 1.125 1.25 1.375 1.5 ];
    _x2=zeros(1,5);
    _x2(1:5)=[ 0 0.25 0.5 0.75 1 ];
    _y2=zeros(1,3);
    _y2(1:3)=[ 0 0.25 0.5 ];
    _z2=zeros(5,3);
    _z2(1:15)=[ 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 ];
    _d=list(_x1,_y1,_z1,_x2,_y2,_z2);
  endfunction
  function _s=%foncnum_figure(_d)
    if getscilabmode()<>"NWNI" then
      _fig=scf();
      _fig.axes_size=[1220,920];
      _t="Onde";
      _fig.figure_name=_t;
      _a=gca();
      _z1=_d(3);
      _z1(isinf(_z1))=%nan;
      plot2d(_d(1),_z1(:,1));
      _p1=gce().children(1);
      _p1.foreground=color(31,119,180);
      _p1.thickness=4;
      _z2=_d(6);
      _z2(isinf(_z2))=%nan;
      plot2d(_d(4),_z2(:,1));
      _p2=gce().children(1);
      _p2.foreground=color(255,127,14);
      _p2.thickness=4;
      _a.font_size=2.47;
      _a.title.font_size=4.41;
      _a.x_label.font_size=3.97;
      _a.y_label.font_size=3.97;
      _a.z_label.font_size=3.97;
      _a.thickness=2;
      _a.data_bounds=[0,-0.7000000000000001;1,14.7];
      _a.tight_limits="on";
      _a.x_ticks=tlist(["ticks","locations","labels"],[0;0.2;0.4;0.6;0.8;1],["0";"0.2";"0.4";"0.6";"0.8";"1"]);
      _a.y_ticks=tlist(["ticks","locations","labels"],[0;2;4;6;8;10;12;14],["0";"2";"4";"6";"8";"10";"12";"14"]);
      _t="x";
      _a.x_label.text=_t;
      _t="u";
      _a.y_label.text=_t;
      _l1="schéma";
      _l2="exacte";
      _g=legend([_p1;_p2],[_l1;_l2],"out_upper_right");
      _g.fractional_font="on";
      _g.font_size=2.47;
      _titre="Onde, t = ";
      _i=[ 1 2 3 ];
      _ms=667;
      for _j=_i
        _p1.data(:,2)=_z1(:,_j);
        _p2.data(:,2)=_z2(:,_j);
        _a.title.text=_titre+msprintf("%g",_d(2)(_j));
        sleep(_ms);
      end
    end
    _s=list(struct("x",_d(1),"y",_d(2),"z",_d(3)),struct("x",_d(4),"y",_d(5),"z",_d(6)));
  endfunction
  try
    %foncnum_d=%foncnum_lire();
    %foncnum_d=%foncnum_figure(%foncnum_d);
  catch
    %foncnum_r=lasterror(%f);
    %foncnum_e=error;
    for %foncnum_k=1:size(%foncnum_m,"*")
      %foncnum_x(%foncnum_m(%foncnum_k)+"=%foncnum_w(%foncnum_k);");
    end
    clear %foncnum_lire %foncnum_figure %foncnum_d %foncnum_w %foncnum_x %foncnum_k;
    if %foncnum_m<>"error" & %foncnum_m<>"lasterror" then
      clear %foncnum_m %foncnum_r %foncnum_e;
      error(lasterror());
    end
    clear %foncnum_m;
    %foncnum_e(%foncnum_r);
  end
  for %foncnum_k=1:size(%foncnum_m,"*")
    %foncnum_x(%foncnum_m(%foncnum_k)+"=%foncnum_w(%foncnum_k);");
  end
  clear %foncnum_w %foncnum_m %foncnum_x %foncnum_k;
  [u,e]=%foncnum_d(:);
  clear %foncnum_lire %foncnum_figure %foncnum_d;
end
